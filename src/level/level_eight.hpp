#pragma once
#include <vector>

#include "dinosaurs/nothosaur.hpp"
#include "dinosaurs/sturgeon.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "environment/pipe_fish.hpp"
#include "environment/stone_pillar.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the eighth level, a sea level played with the submarine: a Nothosaur chases a
/// Sturgeon through the reef. After the launch the boss comes back, a coral tips over and the boss
/// frightens the sturgeon off; the boss lashes its tail and a stone pillar topples; the pipe fish
/// that bar the way swim off; then the chase and the battle, where every strike of the boss drops
/// stalagmites.
class LevelEight : public LevelController {
public:
  engine::Handle<engine::ClipAnimator> anim;
  int moveDistance = 0;
  engine::Vec3 preyPos{};
  engine::Handle<engine::GameObject> dropCoral;
  engine::Handle<StonePillar> stonePillar;
  std::vector<engine::Handle<PipeFish>> pipes;
  engine::TemplateRef stalagmite;
  int stoneNum = 0;
  float stoneTime = 0;
  engine::Vec2 leftDown{};
  engine::Vec2 rightUp{};
  engine::Handle<Nothosaur> nothosaur;
  engine::Handle<Sturgeon> sturgeon;

  static constexpr float kOpeningBossPath = 10;
  static constexpr float kCoralBossPath = 10;
  static constexpr float kPillarBossPath = 35;

  static void Describe(engine::Fields<LevelEight>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void CreateObstacles() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartCoralDrop();
  void StartStonePillar();
  void ReleasePipeFish();
  void BeginPursuit();
  void BeginBattle();

  /// Seconds from the launch's start to the hand-over.
  float StartGameWait() const { return SeaLaunchWait(anim.get()); }

private:
  engine::Routine OpeningRoutine();
  engine::Routine CoralDropRoutine();
  engine::Routine StonePillarRoutine();
  int SubmarineTarget() const;
};

}  // namespace dino
