#pragma once
#include <string>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace dino {

/// Base of the adult supporters: hidden or shown at the start, running in from the left when the
/// pursuit begins and beside the chase, a target of the boss in battle. Supporter classes fill the
/// hooks (virtual operations in slot order).
class SupporterController : public engine::Component {
public:
  bool isShow = false;
  /// World units the run-in line lies below the vehicle's origin. A creature's origin is at its
  /// feet; 0 runs it on the ground the vehicle stands on.
  float runInDrop = 2.5f;

  LevelStage stage = LevelStage::None;
  int baseSortingOrder = 0;
  bool running = false;
  float scaleSize = 1;
  engine::Handle<engine::SkeletonAnimation> skeleton;

  template <class T> static void DescribeSupporter(engine::Fields<T>& f) {
    f.Add("isShow", &T::isShow).Add("runInDrop", &T::runInDrop);
  }
  static void Describe(engine::Fields<SupporterController>& f) { DescribeSupporter(f); }

  void Start() override;
  void Update() override;

  /// The base shows the object; some species start a scripted deed.
  virtual void Show();
  /// Runs in from 52 units left of the target lowered by runInDrop, after delay seconds, to 4 units right
  /// of it by transitionTime (a delay as long as that, or longer, places it there at once).
  virtual void EnterPursuit(engine::Vec3 target, float delay);
  virtual void StopRunning() { running = false; }
  virtual void Hop(float duration);
  virtual void KnockBack(float distance);
  virtual void Act() {}
  virtual void OnEndBattle() {}
  virtual void OnInit() {}

  /// Last of the level's stage receivers; only levels that have a supporter call it.
  virtual void SetStage(LevelStage newStage);
  void SetAnimation(const std::string& name, bool loop, int track = 0);
  void AddAnimation(const std::string& name, bool loop, float delay = 0, int track = 0);

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }
  void SetTimeScale(float scale);
};

}  // namespace dino
