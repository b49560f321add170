#pragma once
#include <string>

#include "dinosaurs/supporter_controller.hpp"

namespace dino {

/// The supporter of the second level. Its scripted deed is the run to the car that puts its armour
/// between the car and the boss's second spit; it takes the venom and stands there poisoned.
class BigAnkylosaurus : public SupporterController {
public:
  std::string idle, walk, run, gasp, victory, pain, beAttacked;

  static void Describe(engine::Fields<BigAnkylosaurus>& f);

  void OnInit() override;
  /// Waits for its yell, not for the delay given.
  void EnterPursuit(engine::Vec3 target, float delay) override;
  void StopRunning() override;
  void Hop(float duration) override;
  void KnockBack(float distance) override;
  void Act() override;
  void OnEndBattle() override;

  /// Shows itself and runs to 1.5 units right of the car in `duration` seconds, where the venom meant
  /// for the car strikes its armour instead.
  void ShieldVehicle(float duration);

private:
  void TakeTheVenom();
};

}  // namespace dino
