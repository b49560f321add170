#pragma once

#include "dinosaurs/baryonyx.hpp"
#include "dinosaurs/big_stegosaurus.hpp"
#include "dinosaurs/small_stegosaurus.hpp"
#include "engine/content/fields.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the fifth level, a land level played with the car under a long ambient loop: a
/// Baryonyx chases a SmallStegosaurus through the dry forest, beats a withered tree down onto the road
/// (a BigStegosaurus runs in and takes it) and later beats the car itself.
class LevelFive : public LevelController {
public:
  static constexpr const char* kAmbientLoop = "amb_05_longlong";
  engine::Handle<engine::GameObject> witheredTree;  ///< turned and drifted down at the second checkpoint
  static constexpr float kTreeTurn = 38;            ///< degrees
  static constexpr float kTreeTurnTime = 2;
  static constexpr float kTreeDrift = 0.75f;        ///< units a second left while it turns

  static void Describe(engine::Fields<LevelFive>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartBossAmbush();
  void StartWitheredTree();
  void StartBossAppear();
  void BeginPursuit();
  void BeginBattle();

  Baryonyx* GetBaryonyx() const { return baryonyx_.get(); }
  SmallStegosaurus* GetSmallStegosaurus() const { return smallStegosaurus_.get(); }
  BigStegosaurus* GetBigStegosaurus() const { return bigStegosaurus_.get(); }
  /// The camera target that follows the boss from the ambush on; -1 before it.
  int BossTarget() const { return bossTarget_; }

private:
  engine::Routine OpeningRoutine();
  engine::Routine BossAmbushRoutine();
  engine::Routine WitheredTreeRoutine();
  void SetBossTargetInfluence(float influence, float offsetY) const;

  engine::Handle<Baryonyx> baryonyx_;
  engine::Handle<SmallStegosaurus> smallStegosaurus_;
  engine::Handle<BigStegosaurus> bigStegosaurus_;
  int bossTarget_ = -1;
};

}  // namespace dino
