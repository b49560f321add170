#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "level/level_stage.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace dino {

class GameController;

/// Base of the adult supporters: hidden or shown at the start, running in from the left when the
/// pursuit begins and beside the chase, a target of the boss in battle. Supporter classes fill the
/// hooks (virtual operations in slot order).
class SupporterController : public engine::Component {
public:
  bool isShow = false;

  LevelStage stage = LevelStage::None;
  bool running = false;
  float scaleSize = 1;
  engine::Handle<GameController> game;
  engine::Handle<engine::SkeletonAnimation> skeleton;

  template <class T> static void DescribeSupporter(engine::Fields<T>& f) { f.Add("isShow", &T::isShow); }
  static void Describe(engine::Fields<SupporterController>& f) { DescribeSupporter(f); }

  void Start() override;
  void Update() override;

  virtual void Show();
  /// Runs in from 52 units left of the lowered target, after delay seconds.
  virtual void EnterPursuit(engine::Vec3 target, float delay);
  virtual void StopRunning() { running = false; }
  virtual void Hop(float duration);
  virtual void KnockBack(float distance);
  virtual void Act() {}
  virtual void OnEndBattle() {}
  virtual void OnInit() {}

  /// Last of the level's stage receivers; only levels that have a supporter call it.
  virtual void SetStage(LevelStage newStage);

private:
  void SetTimeScale(float scale);
};

}  // namespace dino
