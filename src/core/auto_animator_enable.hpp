#pragma once
#include "engine/anim/clip_animator.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Runs the object's clip animator only while its renderer is in some camera's view.
class AutoAnimatorEnable : public engine::Component {
public:
  engine::Handle<engine::ClipAnimator> _Animator;

  void Start() override;
  void OnBecameVisible() override { Switch(true); }
  void OnBecameInvisible() override { Switch(false); }

private:
  void Switch(bool on);
};

}  // namespace dino
