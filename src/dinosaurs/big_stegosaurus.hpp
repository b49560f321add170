#pragma once
#include <string>
#include <vector>

#include "dinosaurs/supporter_controller.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// The supporter of the fifth level. Its deed is the charge at the withered tree the boss beat down:
/// it runs in to 3 right of the car and takes the falling trunk on its plates, knocking the wood loose.
class BigStegosaurus : public SupporterController {
public:
  std::string idle, run, walk, gasp, pain, yell, beAttacked;
  std::vector<engine::Handle<engine::Rigidbody2D>> woods;  ///< the tree's pieces it knocks loose

  static void Describe(engine::Fields<BigStegosaurus>& f);

  void OnInit() override;
  /// Waits for its yell, not for the delay given.
  void EnterPursuit(engine::Vec3 target, float delay) override;
  void StopRunning() override;
  void Hop(float duration) override;
  void KnockBack(float distance) override;
  void Act() override;
  void OnEndBattle() override;
  /// Shows itself and runs to 3 right of the car in 2 s, where the tree strikes it.
  void Show() override;

private:
  void TakeTheTree();
};

}  // namespace dino
