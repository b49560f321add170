#pragma once
#include <vector>

#include "dinosaurs/big_maiasaura.hpp"
#include "dinosaurs/ceratosaurus.hpp"
#include "dinosaurs/small_maiasaura.hpp"
#include "engine/content/fields.hpp"
#include "engine/render/particle_system.hpp"
#include "environment/meteors.hpp"
#include "environment/ufo.hpp"
#include "level/level_controller.hpp"

namespace dino {

/// The script of the sixth level, a land level played with the car under falling meteors: a
/// Ceratosaurus chases a SmallMaiasaura; it butts a meteorite at the car that a BigMaiasaura takes,
/// a shower and then rain fall, a UFO brings the huge stone on the road down to size, and the boss
/// rampages before the chase.
class LevelSix : public LevelController {
public:
  float liftHeight = 4.86f;
  engine::Handle<Ufo> ufo;
  engine::Handle<MeteoricSwarm> swarm;
  std::vector<engine::Handle<engine::ParticleSystem>> rain;

  static void Describe(engine::Fields<LevelSix>& f);

  void PlayOpening() override;
  void RoleEnter() override;
  void SetZoneEvents() override;

  // The checkpoints' operations, in route order.
  void StartBossAmbush();
  void StartMeteorHeadbutt();
  void StartMeteorShower();
  void StartRain();
  void CallUfo();
  void StartRampage();
  void BeginPursuit();
  void BeginBattle();
  /// A second after the head-butt checkpoint: the camera takes in the boss, the supporter comes out
  /// and the boss butts the meteorite.
  void FocusMeteorHeadbutt();

  Ceratosaurus* GetCeratosaurus() const { return ceratosaurus_.get(); }
  SmallMaiasaura* GetSmallMaiasaura() const { return smallMaiasaura_.get(); }
  BigMaiasaura* GetBigMaiasaura() const { return bigMaiasaura_.get(); }

private:
  engine::Routine OpeningRoutine();
  engine::Routine BossAmbushRoutine();
  void OnAmbushShotArrived();
  void SetRain(bool on);

  engine::Handle<Ceratosaurus> ceratosaurus_;
  engine::Handle<SmallMaiasaura> smallMaiasaura_;
  engine::Handle<BigMaiasaura> bigMaiasaura_;
};

}  // namespace dino
