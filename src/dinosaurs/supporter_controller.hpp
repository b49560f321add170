#pragma once
#include <string>
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/time/routine.hpp"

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

  void OnDestroy() override;
  bool recovering() const { return static_cast<bool>(recovery_); }

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }
  void SetTimeScale(float scale);
  /// Its footsteps: one of walkSteps on each "walk" event of its skeleton, one of runSteps on "run".
  void HearFootsteps(std::vector<std::string> walkSteps, std::vector<std::string> runSteps);
  /// The same for species whose feet sound on one event alone.
  void HearFootstepsOn(std::string event, std::vector<std::string> steps);
  /// The yell through the audio manager, then the base's run-in once the yell is over (the delay a
  /// caller gives is not used), running.
  void RunInAfterYell(engine::Vec3 target, const std::string& yellClip, const std::string& runAnimation);
  /// After the boss is done with it: idleAnimation looping 3 s later, unless a hop cancels it.
  void StartRecovery(std::string idleAnimation);
  /// Its dizzy clip looping on its own source, delay seconds from now (unless it is gone by then).
  void StartDizzyLoopLater(float delay, std::string clip);
  void CancelRecovery();

private:
  engine::Routine RecoveryRoutine(std::string idleAnimation);
  engine::RoutineHandle recovery_;
  int stepHandler_ = -1;
};

}  // namespace dino
