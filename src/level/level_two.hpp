#pragma once
#include <vector>

#include "dinosaurs/big_ankylosaurus.hpp"
#include "dinosaurs/dilophosaurus.hpp"
#include "dinosaurs/small_ankylosaurus.hpp"
#include "dinosaurs/venom.hpp"
#include "engine/content/fields.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/object/math.hpp"
#include "environment/chomper.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the second level, a land level played with the car: a Dilophosaurus that spits
/// venom chases a SmallAnkylosaurus, and a BigAnkylosaurus runs up to take the second spit meant for
/// the car. The car rises through the start doors on a lift, is swallowed and carried along by a
/// chomper plant, brakes on the slope down to the sand and meets the venom there; a fish leaps in the
/// river every 8 s.
class LevelTwo : public LevelController {
public:
  engine::Handle<Chomper> chomper;
  engine::Vec3 offset{};  ///< venom aim: the first spit lands at the car + offset / 2, the second at + offset
  engine::Handle<engine::ParticleSystem> fallenLeaves;
  engine::Handle<engine::GameObject> fishStart;
  engine::TemplateRef jumpFish;
  float fishTimer = 0;  ///< physics-step seconds since the last fish
  static constexpr float kFishInterval = 8;

  static void Describe(engine::Fields<LevelTwo>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void SetZoneEvents() override;
  void FixedUpdate() override;

  // The checkpoints' operations, in route order.
  void StartBossAmbush();
  void StartChomper();
  void BeginBraking();
  void ReachSand();
  void StartVenom();
  void BeginPursuit();
  void BeginBattle();

  Dilophosaurus* GetDilophosaurus() const { return dilophosaurus_.get(); }
  SmallAnkylosaurus* GetSmallAnkylosaurus() const { return smallAnkylosaurus_.get(); }
  BigAnkylosaurus* GetBigAnkylosaurus() const { return bigAnkylosaurus_.get(); }

private:
  engine::Routine OpeningRoutine();
  engine::Routine BossAmbushRoutine();
  engine::Routine VenomRoutine();
  void SpawnFish();

  engine::Handle<Dilophosaurus> dilophosaurus_;
  engine::Handle<SmallAnkylosaurus> smallAnkylosaurus_;
  engine::Handle<BigAnkylosaurus> bigAnkylosaurus_;
  int bossCameraTarget_ = -1;  // what AddTarget returned at the venom
};

}  // namespace dino
