#pragma once
#include <string>
#include <vector>

#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/land_boss_profile.hpp"

namespace engine {
struct AnimationEvent;
}

namespace dino {

class SupporterController;

/// The shared core of the land bosses: the walk to the battle place, the charge that alternates
/// between the supporter and the vehicle, the strike, the walk back, the hit count with its
/// counter-attack or dodge, the enraged run, the run-off at defeat, footsteps and the slowed walk.
/// A species hands its LandBossProfile to UseProfile in its constructor and overrides the few hooks
/// where it truly behaves apart (the prey's scare, its roar, its scripted routines).
class LandBoss : public BossController {
public:
  // Animation names. The core plays these; a species lists in its own settings those it has
  // (the strike animation `crash` is "beat", "peck" or "strike" for some).
  std::string idle, yell, walk, run, hit, crash, retreat, fall, jump, gasp, fright, sign, runYell;
  float attackPlayerDistance = 8.5f;  ///< reach at the vehicle, and the gap the strike leaves in front of it
  float attackSupDistance = 0;        ///< the same at the supporter, for species that have it
  int playerBoundary = 535;           ///< x the vehicle is pushed to from the third strike at it on
  float repel = 2.5f;                 ///< knock-back of the vehicle and the supporter
  float rayRadius = 3;                ///< the dodge's bullet watch circle
  float fallTime = 2;                 ///< seconds of the counter phase that ends "after fall"

  int strikeCount = 0;  ///< strikes at the vehicle, counted up to 2
  bool sandGround = false;
  bool enraged = false;
  bool dodging = false;  ///< armed: the next bullet near makes it leap away
  engine::Handle<SupporterController> supporter;
  LandBossProfile profile;

  template <class T> static void DescribeLandBoss(engine::Fields<T>& f) {
    DescribeBoss(f);
    f.Add("idle", &T::idle).Add("yell", &T::yell).Add("walk", &T::walk).Add("run", &T::run).Add("hit", &T::hit);
    f.Add("retreat", &T::retreat).Add("fall", &T::fall);
    f.Add("attackPlayerDistance", &T::attackPlayerDistance).Add("playerBoundary", &T::playerBoundary);
  }

  /// Takes the species' data and the defaults of its settings; called by the species' constructor.
  void UseProfile(const LandBossProfile& p);

  void OnDestroy() override;

  void SetStage(LevelStage newStage) override;
  engine::Routine PerformScriptedAction(BossCallback before, BossCallback after) override;
  void PursuitStep() override;
  void UpdateMove() override;
  void UpdateHit() override;
  void UpdateRush() override;
  void UpdateCounter() override;
  void UpdateDefeat() override;
  void UpdateGoBack() override;
  void Tick(float dt) override;
  void OnHit(bool struck) override;

  /// The roar of the battle entry and the scripted action: roar clip, yell once, then idle.
  virtual void Roar();
  void SetSandGround(bool sand) { sandGround = sand; }
  /// One hit cry at random on the boss's own source.
  void PlayHitCry();
  /// The reach against the supporter before the approach's slack.
  float SupporterDistance() const { return profile.ownSupporterDistance ? attackSupDistance : attackPlayerDistance; }
  /// The animation of the charge and the walk back: run once enraged, else walk.
  const std::string& Gait() const { return enraged ? run : walk; }

protected:
  /// Back at the battle position: the prey cowers.
  virtual void ScarePrey() {}
  /// The supporter the species fights beside, or nullptr when the level's is of another class.
  virtual SupporterController* AcceptSupporter(SupporterController* candidate) { return candidate; }
  virtual void OnAnimationEvent(const engine::AnimationEvent& e);

  engine::Routine AttackRoutine(bool atPlayer);
  void PlayFootstep();
  /// A clip on the boss's own object, when a name is given.
  void PlayOnSelf(const std::string& clip, float volume = 1, float pitch = 1);
  /// A clip on the boss's own object after the delay, unless the boss is gone by then.
  void PlayOnSelfLater(float delay, std::string clip);
  void SetMeshSortingOrder(int order);
  engine::GameObject* Vehicle() const { return player.get(); }

private:
  void WalkToBattlePos();
  /// The speed of the current animation when it is one the boss moves with, else a negative number.
  float StrideSpeed() const;
  bool CountsHitsIn(BossState s) const;
  void Queue(const std::vector<LandBossStep>& steps);
  void ResumeAfterHit(bool cry);
  void Defeat();
  void StartCounter();
  void ArmDodge();
  bool BulletNear() const;
  engine::Routine DodgeRoutine();
  static engine::Routine ScriptedRoar(engine::Handle<LandBoss> self, BossCallback before, BossCallback after);
  void StrikeVehicle();
  void StrikeSupporter(SupporterController* target);
  void RunOff();

  int eventHandler_ = -1;
  engine::Handle<engine::SkeletonAnimation> eventSource_;
};

}  // namespace dino
