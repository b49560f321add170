#pragma once
#include <string>
#include <vector>

#include "dinosaurs/boss_controller.hpp"

namespace engine {
struct AnimationEvent;
}

namespace dino {

class SupporterController;

/// The clips a land boss plays; each species fills them in its constructor.
struct LandBossClips {
  std::vector<std::string> hitCries;       ///< one at random per survived hit
  std::vector<std::string> footsteps;      ///< on "down" and "jump" events
  std::vector<std::string> sandFootsteps;  ///< instead, once the level says the ground is sand
  std::string roar;         ///< the scripted and the battle-entry roar, and the defeat roar
  std::string backRoar;     ///< back at the battle position
  std::string crashVoice;   ///< through the audio manager as the strike lands
  std::string defeatVoice;  ///< the cry of the last hit
  std::string strikeCar = "crash_car";
  std::string strikeDino = "crash_dino";
  std::string preyQuake;    ///< on the prey when the boss is back at its place
};

/// The numbers in which the land bosses' battles differ.
struct LandBossTiming {
  float moveWait = 2;           ///< seconds in move before the next charge
  float supporterSlack = 0.5f;  ///< × moveSpeed: added to the reach against the supporter
  float supporterClose = 0.5f;  ///< seconds of the closing move at the supporter (and its hop)
  float strikeWindup = 1.15f;   ///< from the strike animation to the impact
  float scriptedSettle = 0.5f;  ///< after the scripted roar has settled in idle
};

/// The shared core of the land bosses: the walk to the battle place, the walking charge that
/// alternates between the supporter and the vehicle, the crash, the walk back, the hit count, the
/// run-off at defeat, footsteps and the slowed walk. A species sets its clips and timing in its
/// constructor and overrides the few hooks where its battle differs (the counted-hit reaction, the
/// counter-attack, the prey's scare, a scripted entrance).
class LandBoss : public BossController {
public:
  std::string idle, yell, walk, run, hit, crash, retreat, fall;
  float attackPlayerDistance = 8.5f;
  int playerBoundary = 535;
  float repel = 2.5f;

  int strikeCount = 0;  ///< strikes at the vehicle, counted up to 2
  bool sandGround = false;
  engine::Handle<SupporterController> supporter;
  LandBossClips clips;
  LandBossTiming timing;

  template <class T> static void DescribeLandBoss(engine::Fields<T>& f) {
    DescribeBoss(f);
    f.Add("idle", &T::idle).Add("yell", &T::yell).Add("walk", &T::walk).Add("run", &T::run).Add("hit", &T::hit);
    f.Add("crash", &T::crash).Add("retreat", &T::retreat).Add("fall", &T::fall);
    f.Add("attackPlayerDistance", &T::attackPlayerDistance).Add("playerBoundary", &T::playerBoundary);
    f.Add("repel", &T::repel);
  }

  void Update() override;
  void OnDestroy() override;

  void SetStage(LevelStage newStage) override;
  engine::Routine PerformScriptedAction(BossCallback before, BossCallback after) override;
  void PursuitStep() override;
  void UpdateMove() override;
  void UpdateHit() override;
  void UpdateRush() override;
  void UpdateDefeat() override;
  void UpdateGoBack() override;
  void Tick(float dt) override;
  void OnHit(bool struck) override;

  /// The roar of the battle entry and the scripted action: roar clip, yell once, then idle.
  virtual void Roar();
  void SetSandGround(bool sand) { sandGround = sand; }
  /// One hit cry at random on the boss's own source.
  void PlayHitCry();
  /// For a counter-attack roar that blows the player's bullets away: they go once per counter,
  /// however many frames the roar plays, so one volley does not start several reloads.
  void ClearBulletsOncePerCounter();


protected:
  /// After hitCount has grown: true when the species has taken over the rest of the hit.
  virtual bool OnCountedHit() { return false; }
  /// Back at the battle position: the prey cowers.
  virtual void ScarePrey() {}
  /// The supporter the species fights beside, or nullptr when the level's is of another class.
  virtual SupporterController* AcceptSupporter(SupporterController* candidate) { return candidate; }
  /// The reach against the supporter.
  virtual float SupporterReach() const { return attackPlayerDistance + moveSpeed * timing.supporterSlack; }
  virtual void OnAnimationEvent(const engine::AnimationEvent& e);

  engine::Routine AttackRoutine(bool atPlayer);
  void PlayFootstep();
  /// A clip on the boss's own object, when a name is given.
  void PlayOnSelf(const std::string& clip, float volume = 1, float pitch = 1);
  void SetMeshSortingOrder(int order);
  engine::GameObject* Vehicle() const { return player.get(); }

private:
  void WalkToBattlePos();
  void StrikeVehicle();
  void StrikeSupporter(SupporterController* target);
  void RunOff();

  int eventHandler_ = -1;
  engine::Handle<engine::SkeletonAnimation> eventSource_;
  bool counterCleared_ = false;
};

}  // namespace dino
