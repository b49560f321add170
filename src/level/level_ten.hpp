#pragma once
#include <vector>

#include "dinosaurs/hainosaurus.hpp"
#include "dinosaurs/hyacinth.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/colourful_fish.hpp"
#include "environment/enchodus.hpp"
#include "environment/falling_rocks.hpp"
#include "environment/inkfish.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the tenth level, a sea level played with the submarine: a Hainosaurus hunts a
/// Hyacinth. The boss dives at the prey and loose stones tumble; ink fish cling to the submarine until
/// the boss's roar drives them off; a school of Enchodus chases the submarine and gives up; a quake
/// scares the reef fish; the boss charges ahead and rocks fall; and in the battle every strike of the
/// boss drops stalagmites from the cave roof.
class LevelTen : public LevelController {
public:
  engine::Handle<engine::ClipAnimator> anim;
  float moveDistance = 0;
  engine::Vec3 preyPos{};
  engine::TemplateRef stalagmite;
  int stoneNum = 0;
  float stoneTime = 0;
  engine::Vec2 leftDown{};
  engine::Vec2 rightUp{};
  std::vector<engine::Handle<engine::Rigidbody2D>> stones;
  std::vector<engine::Handle<engine::GameObject>> fish;
  std::vector<engine::Handle<Inkfish>> inkfish;
  std::vector<engine::Handle<Enchodus>> enchodus;
  std::vector<engine::Handle<ColourfulFish>> cFish;
  std::vector<engine::Handle<FallingRocks>> fallingRocks;
  engine::Handle<engine::GameObject> box;
  engine::Handle<InkfishTap> ifp;
  engine::Handle<Hainosaurus> hainosaurus;
  engine::Handle<Hyacinth> hyacinth;

  static constexpr float kQuakeShake = 5;             ///< seconds the quake shakes the camera
  static constexpr float kSuckfishDelay = 0.4f;
  static inline const engine::Vec3 kDiveTo{31.5f, -15, 0};
  static inline const engine::Vec3 kChargeTo{310, 1, 0};

  static void Describe(engine::Fields<LevelTen>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void CreateObstacles() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartRockfall();
  void StartInkfishRelease();
  void StartEnchodusChase();
  void EndEnchodusChase();
  void ScareColourfulFish();
  void StartBossCharge();
  void BeginPursuit();
  void BeginBattle();

  /// Seconds from the launch's start to the hand-over: the start clip, the dive and half a second.
  float StartGameWait() const { return SeaLaunchWait(anim.get()); }

  void PlaySuckfishSound();
  void StopShake();
  /// The camera's target of the boss, added at the rockfall; -1 before it.
  int BossTarget() const { return bossTarget_; }

private:
  engine::Routine OpeningRoutine();
  engine::Routine RockfallRoutine();
  engine::Routine InkfishReleaseRoutine();
  engine::Routine BossChargeRoutine();
  void ShowCameraTarget(int index, bool on) const;

  int bossTarget_ = -1;
};

}  // namespace dino
