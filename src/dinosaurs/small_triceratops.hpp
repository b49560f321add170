#pragma once
#include <string>

#include "dinosaurs/prey_controller.hpp"

namespace dino {

/// The prey of the first level.
class SmallTriceratops : public PreyController {
public:
  std::string idle, run, eat, fright, quake, victory;

  static void Describe(engine::Fields<SmallTriceratops>& f);

  void OnInit() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;
};

}  // namespace dino
