#pragma once
#include <vector>

#include "dinosaurs/ichthyosaur.hpp"
#include "dinosaurs/plesiosaurus.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/ammonites.hpp"
#include "environment/group_controller.hpp"
#include "environment/stalactite.hpp"
#include "level/level_controller.hpp"
#include "level/sea_launch.hpp"

namespace dino {

/// The script of the seventh level, a sea level played with the submarine: an Ichthyosaur chases a
/// Plesiosaurus. The submarine is launched from the surface; twice a school of suckerfish flees the
/// boss and then clings to the submarine until the next checkpoint; rows of ammonites swim off; the
/// boss rams into the rocks and sticks there until the submarine shoots it free; and in the battle
/// every strike of the boss drops stalagmites from the cave roof.
class LevelSeven : public LevelController {
public:
  engine::Handle<engine::ClipAnimator> anim;
  int moveDistance = 0;
  engine::Vec3 preyPos{};
  std::vector<engine::Handle<engine::GameObject>> yellowFish;
  engine::TemplateRef stalagmite;
  int stoneNum = 0;
  float stoneTime = 0;
  engine::Vec2 leftDown{};
  engine::Vec2 rightUp{};
  engine::Handle<GroupController> slowFish;
  engine::Handle<GroupController> quickFish;
  std::vector<engine::Handle<Ammonites2>> ammonites_1;
  std::vector<engine::Handle<Ammonites2>> ammonites_2;
  std::vector<engine::Handle<engine::Rigidbody2D>> bodys;
  engine::Handle<Ichthyosaur> ichthyosaur;
  engine::Handle<Plesiosaurus> plesiosaurus;
  static constexpr const char* kStartClip = kSeaLaunchClip;

  static void Describe(engine::Fields<LevelSeven>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void CreateObstacles() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartSlowFish();
  void ReleaseSlowFish();
  void StartQuickFish();
  void ReleaseQuickFish();
  void MoveFirstAmmonites();
  void StartBossAmbush();
  void SendBossAhead();
  void MoveSecondAmmonites();
  void BeginPursuit();
  void BeginBattle();

  /// Seconds from the launch's start to the hand-over: the start clip, the dive and half a second.
  float StartGameWait() const;

private:
  engine::Routine OpeningRoutine();
  engine::Routine StartGameRoutine();
  engine::Routine SchoolRoutine(engine::Handle<GroupController> school, float bossPathTime);
  engine::Routine BossAmbushRoutine();
  void OnAmbushShot();
};

}  // namespace dino
