#pragma once
#include <vector>

#include "dinosaurs/bahariasaurus.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/small_triceratops.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/ambient_props.hpp"
#include "environment/tumbleweed_swap.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the first level, a land level played with the car: a Bahariasaurus chasing a
/// SmallTriceratops, a BigTriceratops that charges in when the boss smashes the totem pole. The car
/// rises through the start doors on a lift; checkpoints run the level's cut-scenes, each of which
/// takes control away by a knock-back and gives it back with stage Exploration.
class LevelOne : public LevelController {
public:
  engine::Handle<engine::Rigidbody2D> fallenCone;
  engine::Handle<engine::GameObject> totemPole;
  std::vector<engine::Handle<engine::Rigidbody2D>> pterosaurs;
  std::vector<engine::Handle<engine::GameObject>> paths;
  engine::Handle<TumbleweedSwap> ts;
  engine::Handle<BeAttacked> beAttacked;

  static void Describe(engine::Fields<LevelOne>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartFallenCone();
  void StartBossAmbush();
  void StartPterosaurs();
  void StartTotemPole();
  void SendBossAhead();
  void StartBossAppearance();
  void BeginPursuit();
  void BeginBattle();
  void StartTumbleweeds();

  Bahariasaurus* GetBahariasaurus() const { return bahariasaurus_.get(); }
  SmallTriceratops* GetSmallTriceratops() const { return smallTriceratops_.get(); }
  BigTriceratops* GetBigTriceratops() const { return bigTriceratops_.get(); }

private:
  engine::Routine OpeningRoutine();
  engine::Routine FallenConeRoutine();
  engine::Routine BossAmbushRoutine();
  engine::Routine BossHitRoutine();
  engine::Routine PterosaurFlightRoutine(std::vector<engine::Vec2> points);
  engine::Routine TotemPoleRoutine();

  engine::Handle<Bahariasaurus> bahariasaurus_;
  engine::Handle<SmallTriceratops> smallTriceratops_;
  engine::Handle<BigTriceratops> bigTriceratops_;
  int bossCameraTarget_ = -1;  // what AddTarget returned at the totem pole
};

}  // namespace dino
