#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace dino {

/// Base of the young prey: runs ahead of the boss in the pursuit, slips into its hiding place before
/// the battle, and can be called back by the level scripts. Prey classes fill the empty hooks.
class PreyController : public engine::Component {
public:
  engine::Vec3 pursuitPos{};
  engine::Vec3 hidePos{};

  LevelStage stage = LevelStage::None;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  bool fleeing = false;
  float runSpeed = 0;
  float playerDistance = 0;
  float scaleSize = 1;

  template <class T> static void DescribePrey(engine::Fields<T>& f) {
    f.Add("pursuitPos", &T::pursuitPos).Add("hidePos", &T::hidePos);
  }
  static void Describe(engine::Fields<PreyController>& f) { DescribePrey(f); }

  void Start() override;
  void Update() override;

  // The hooks, in slot order.
  virtual void OnInit() {}
  virtual void OnFleeStep() {}
  virtual void OnHidden() {}
  virtual void OnEndBattle() {}
  /// Back to pursuitPos at 12 units per second, facing right; then the callback, when there is one.
  virtual void ReturnToPursuit(std::function<void()> callback);
  virtual void Cry(bool /*frightened*/) {}

  /// Third of the level's stage receivers, after the boss.
  virtual void SetStage(LevelStage newStage);
  void SetAnimation(const std::string& name, bool loop, int track = 0);
  void AddAnimation(const std::string& name, bool loop, float delay = 0, int track = 0);
  void ClearAnimation();
  /// Right when true, left when false, keeping scaleSize; z scale 1.
  void Face(bool right);
  void ReachHide();

  void OnDestroy() override;

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }
  /// Its footsteps: one of steps on each "down" event, unless its own source is sounding (its cries
  /// are not drowned by its own feet).
  void HearFootsteps(std::vector<std::string> steps);
  /// The end of the battle: runs 20 units left in transitionTime, then the hug clip on itself, the
  /// happy animation once and idle looping.
  void RunHomeHappy(const std::string& runAnimation, std::string hugClip, std::string happyAnimation,
                    std::string idleAnimation);

private:
  int stepHandler_ = -1;
};

}  // namespace dino
