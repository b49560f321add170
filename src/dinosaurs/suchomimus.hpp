#pragma once

#include "dinosaurs/land_boss.hpp"

namespace dino {

/// The land boss of the fourth level, chasing a SmallDiplodocus beside a BigDiplodocus. It walks the
/// whole battle: it crashes alternately into the car and the supporter, and after every second hit
/// it survives it watches the air above its head and leaps back from the next shot.
class Suchomimus : public LandBoss {
public:
  Suchomimus();
  static void Describe(engine::Fields<Suchomimus>& f);

  void PlayHitVoice() { PlayHitCry(); }
  /// The prey cowers: it faces left, flinches, quakes and cries.
  void FrightenPrey();
  void DefeatRoar() { PlayOnSelf(profile.clips.defeatRoar); }
  void Vanish() { gameObject().SetActive(false); }

protected:
  /// Back at its place it yells; the prey cowers half a second later.
  void ScarePrey() override;
  SupporterController* AcceptSupporter(SupporterController* candidate) override;
};

}  // namespace dino
