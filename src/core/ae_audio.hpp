#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/component.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace dino {

/// Lets animations play sounds: an event of the object's skeletal animation named after one of these
/// operations calls it with the event's text, a clip name (or, for PlayRandomIfVisible, names
/// separated by spaces). The same names answer SendMessage with a string.
class AE_Audio : public engine::Component {
public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayClip(const std::string& text);
  void PlayOneShot(const std::string& text);
  void PlayClipIfVisible(const std::string& text);
  void PlayOneShotIfVisible(const std::string& text);
  void StopClip(const std::string& text);
  void PlayClipLoop(const std::string& text);
  void PlayRandomIfVisible(const std::string& text);

  /// Runs the operation an animation event names; false for a name that is none of them.
  bool Dispatch(const std::string& operation, const std::string& text);

private:
  bool Visible() const;

  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  int eventHook_ = 0;
};

}  // namespace dino
