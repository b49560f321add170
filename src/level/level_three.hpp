#pragma once
#include <vector>

#include "dinosaurs/big_pachycephalosaur.hpp"
#include "dinosaurs/carnotaurus.hpp"
#include "dinosaurs/small_pachycephalosaur.hpp"
#include "engine/content/fields.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/collapse.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the third level, a land level played with the car: a Carnotaurus that stomps the
/// ground and rams the car chases a SmallPachycephalosaur, which falls into the ravine in the opening;
/// a BigPachycephalosaur butts away the stones an earthquake drops in front of the car. The quake
/// shakes the view from the stone fall to its end and slows the car while the boss stomps.
class LevelThree : public LevelController {
public:
  int slowPower = 2;         ///< taken off each of the car's two top speeds while the boss stomps
  float carHeight = 4.86f;   ///< how far the lift raises the car
  engine::Handle<engine::GameObject> hyacinthineLight;  ///< grows while the prey falls
  std::vector<engine::Handle<engine::GameObject>> preyPaths;  ///< the prey's opening run, in order
  std::vector<engine::Handle<Collapse>> collapses;  ///< 1 falls in the opening, 0 at the first checkpoint, 2 at the stomp
  std::vector<engine::Handle<engine::Rigidbody2D>> stones;  ///< dropped by the quake, butted away by the supporter

  static void Describe(engine::Fields<LevelThree>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void DropFirstRocks();
  void StartBossAmbush();
  void StartStoneFall();
  void BeginStomp();
  void EndQuake();
  void StartBossRam();
  void BeginPursuit();
  void BeginBattle();

  Carnotaurus* GetCarnotaurus() const { return carnotaurus_.get(); }
  SmallPachycephalosaur* GetSmallPachycephalosaur() const { return smallPachycephalosaur_.get(); }
  BigPachycephalosaur* GetBigPachycephalosaur() const { return bigPachycephalosaur_.get(); }
  /// Whether the opening's creatures are still on the move.
  bool openingMoving() const { return openingStep_ > 0 && openingStep_ < 5; }

private:
  // The opening: each step starts when the move of the one before it ends.
  void OpeningRun();
  void OpeningFall();
  void OpeningRise();
  void OpeningWalk();
  void OpeningYell();
  engine::Routine BossAmbushRoutine();
  engine::Routine StoneFallRoutine();
  engine::Routine QuakeEndRoutine();
  engine::Routine BossRamRoutine();
  void FallCollapse(std::size_t index);
  void SetSpeedCaps(float right, float left);

  engine::Handle<Carnotaurus> carnotaurus_;
  engine::Handle<SmallPachycephalosaur> smallPachycephalosaur_;
  engine::Handle<BigPachycephalosaur> bigPachycephalosaur_;
  int openingStep_ = 0;
};

}  // namespace dino
