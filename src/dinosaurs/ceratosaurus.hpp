#pragma once
#include <string>

#include "dinosaurs/land_boss.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// The land boss of the sixth level, chasing a SmallMaiasaura beside a BigMaiasaura under falling
/// meteors. It fights as the land bosses do; on every third survived hit it roars the player's shots
/// out of the air and then gasps for fallTime seconds. The level's script starts its head-butt at a
/// meteorite and its rampage.
class Ceratosaurus : public LandBoss {
public:
  std::string head, stamp;
  int headPower = 300;  ///< the push of the head-butt on the meteorite
  engine::Handle<engine::Rigidbody2D> meteorite;

  Ceratosaurus();
  static void Describe(engine::Fields<Ceratosaurus>& f);

  void PlayHitVoice() { PlayHitCry(); }

  /// Butts the meteorite towards the car, frightens the driver, runs off along its next path and
  /// gives the road back to the child.
  engine::Routine MeteorHeadbutt();
  /// Stamps and roars with the camera on it and shaking, then runs on along its next path.
  engine::Routine Rampage();

protected:
  void ScarePrey() override;
  SupporterController* AcceptSupporter(SupporterController* candidate) override;

private:
  static engine::Routine Headbutt(engine::Handle<Ceratosaurus> self);
  static engine::Routine Stampede(engine::Handle<Ceratosaurus> self);
};

}  // namespace dino
