#pragma once

#include "dinosaurs/big_diplodocus.hpp"
#include "dinosaurs/small_diplodocus.hpp"
#include "dinosaurs/suchomimus.hpp"
#include "engine/content/fields.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the fourth level, a land level played with the car: a Suchomimus chases a
/// SmallDiplodocus through the swamp forest, and at the second checkpoint a BigDiplodocus takes the
/// stuck car in its mouth and carries it a stretch to the right, behind a barrier it then closes.
class LevelFour : public LevelController {
public:
  engine::Handle<engine::GameObject> airWall;  ///< the barrier the supporter closes behind the car

  static void Describe(engine::Fields<LevelFour>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartBossAmbush();
  void StartRescue();
  void BeginPursuit();
  void BeginBattle();

  Suchomimus* GetSuchomimus() const { return suchomimus_.get(); }
  SmallDiplodocus* GetSmallDiplodocus() const { return smallDiplodocus_.get(); }
  BigDiplodocus* GetBigDiplodocus() const { return bigDiplodocus_.get(); }

private:
  engine::Routine OpeningRoutine();
  engine::Routine BossAmbushRoutine();
  engine::Routine RescueRoutine();

  engine::Handle<Suchomimus> suchomimus_;
  engine::Handle<SmallDiplodocus> smallDiplodocus_;
  engine::Handle<BigDiplodocus> bigDiplodocus_;
};

}  // namespace dino
