#pragma once
#include <string>

#include "dinosaurs/prey_controller.hpp"

namespace dino {

/// The prey of the fifth level, a young plated one that backs away from the boss, reels dizzy from
/// its roar and escapes when the car's shot strikes the boss.
class SmallStegosaurus : public PreyController {
public:
  std::string idle, walk, run, retreat, dizzy, escape, quake, victory;

  static void Describe(engine::Fields<SmallStegosaurus>& f);

  void OnInit() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;
  /// Its flight is the escape.
  void OnFleeStep() override;
};

}  // namespace dino
