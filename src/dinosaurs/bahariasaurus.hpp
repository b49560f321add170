#pragma once
#include <cstdint>
#include <string>

#include "dinosaurs/land_boss.hpp"

namespace dino {

/// The land boss of the first level, chasing a SmallTriceratops beside a BigTriceratops. On top of
/// the land bosses' charge it arms itself after every second hit: the next player bullet that comes
/// near makes it jump back out of the way, unhittable, until its roar is over.
class Bahariasaurus : public LandBoss {
public:
  std::string tail, jump2, sigh;

  Bahariasaurus();
  static void Describe(engine::Fields<Bahariasaurus>& f);

  /// The first level's scripted entrance; the callback runs as it lands from its jump.
  engine::Routine Appear(BossCallback onLanded);
  /// Non-zero: footsteps on sand; zero: on grass.
  void SetRunSteps(std::int32_t sand) { SetSandGround(sand != 0); }
  void PlayHitSound() { PlayHitCry(); }

protected:
  void ScarePrey() override;
  SupporterController* AcceptSupporter(SupporterController* candidate) override;
  void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
  static engine::Routine Entrance(engine::Handle<Bahariasaurus> self, BossCallback onLanded);
};

}  // namespace dino
