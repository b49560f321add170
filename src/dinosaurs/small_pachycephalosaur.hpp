#pragma once
#include <functional>
#include <string>

#include "dinosaurs/prey_controller.hpp"

namespace dino {

/// The prey of the third level. It falls into the ravine in the opening, gets up dizzy and covers its
/// dome; it flees a little faster on its legs, and when called back it first runs ahead on its own.
class SmallPachycephalosaur : public PreyController {
public:
  std::string idle, walk, run, protecthead, dizzy, fall, standup, happy, quake;

  static void Describe(engine::Fields<SmallPachycephalosaur>& f);

  void OnInit() override;
  void OnFleeStep() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;
  /// Faces right and runs 25 units on in 2.5 s, then back to its pursuit place as every prey does.
  void ReturnToPursuit(std::function<void()> callback) override;
  /// Straight back to its pursuit place, without the run ahead.
  void GoBack(std::function<void()> callback) { PreyController::ReturnToPursuit(std::move(callback)); }

private:
  void SetTimeScale(float scale);
};

}  // namespace dino
