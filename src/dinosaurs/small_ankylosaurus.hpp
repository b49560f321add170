#pragma once
#include <string>

#include "dinosaurs/prey_controller.hpp"

namespace dino {

/// The prey of the second level. It curls up into its armour when the boss appears and uncurls when
/// the level script lets it; rolled up it can spin about its middle.
class SmallAnkylosaurus : public PreyController {
public:
  std::string idle, eat, huddle, quake, sway, victory, run;
  int rollSpeed = 0;         ///< degrees per second while rolling
  bool rollForward = true;   ///< the spin's sense: forward adds to the rotation
  bool rolling = false;

  static void Describe(engine::Fields<SmallAnkylosaurus>& f);

  void OnInit() override;
  void FixedUpdate() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;
  /// Whatever callback it is given, it stops rolling and stands upright once back, running there.
  void ReturnToPursuit(std::function<void()> callback) override;

  /// Faces right and plays the curl-up backwards from its end; the seconds that takes.
  float Uncurl();

private:
  engine::Routine RunHomeLater();
  void StandUp();
};

}  // namespace dino
