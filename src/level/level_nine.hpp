#pragma once

#include "dinosaurs/leedsichthys.hpp"
#include "dinosaurs/mosasaurus.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "engine/time/routine.hpp"
#include "environment/fish_swarm.hpp"
#include "environment/octopus.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the ninth level, a sea level played with the submarine: a Mosasaurus chases a
/// Leedsichthys. The two race past before the launch; the boss roars at the submarine and the chase
/// is on; an octopus holds the submarine until the child taps it free; the boss turns on the
/// submarine, which backs off in fright, and a fish swarm moves on; and in the battle every strike
/// of the boss drops stalagmites.
class LevelNine : public LevelController {
public:
  engine::Handle<engine::ClipAnimator> anim;
  engine::Vec3 bossPos{-11, 2, 0};
  engine::Vec3 preyPos{-6.5f, 2.5f, 0};
  engine::TemplateRef stalagmite;
  int stoneNum = 0;
  float stoneTime = 0;
  engine::Vec2 leftDown{};
  engine::Vec2 rightUp{};
  engine::Handle<Octopus> octopus;
  engine::Handle<FishSwarm> swarm;
  engine::Vec3 preyScale{1, 1, 1};
  engine::Handle<Mosasaurus> mosasaurus;
  engine::Handle<Leedsichthys> leedsichthys;
  static constexpr const char* kStartClip = kSeaLaunchClip;
  static constexpr float kPreyRun = 17.5f;   ///< the prey's swim in
  static constexpr float kBossRun = 27.5f;   ///< the boss's rush in, after half the prey's time
  static constexpr float kRaceRun = 30;      ///< both race off
  static constexpr float kLevelTime = 0.5f;  ///< the submarine is turned level before the octopus

  static void Describe(engine::Fields<LevelNine>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void CreateObstacles() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void SendBossAhead();
  void StartOctopus();
  void MoveBossOn();
  void StartBossEncounter();
  void BeginPursuit();
  void BeginBattle();

  /// Seconds from the launch's start to the hand-over: the start clip, the dive and half a second.
  float StartGameWait() const;
  /// The opening race is over: its moves are done or the scripted action took the creatures over.
  bool openingOver() const { return openingOver_; }

private:
  void OnPreyArrived();
  void LetOctopusGrab();
  /// The scripted action begins: the later moves own the creatures, so the opening's moves stop here
  /// and the race's last placement is made at once.
  void TakeOverFromOpening();
  /// The race's last placement: boss at bossPos, prey at preyPos facing away; once.
  void EndOpeningRace();
  void ScriptedActionBegins();
  void ScriptedActionEnds();
  engine::Routine BossEntryRoutine();
  engine::Routine OpeningRoutine();
  engine::Routine DiveRoutine();
  engine::Routine BossEncounterRoutine();
  void FacePrey(bool away);

  bool openingOver_ = false;
  engine::RoutineHandle bossEntry_;
  engine::RoutineHandle opening_;
};

}  // namespace dino
