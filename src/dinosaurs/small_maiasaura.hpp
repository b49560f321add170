#pragma once
#include <string>

#include "dinosaurs/prey_controller.hpp"

namespace dino {

/// The prey of the sixth level, a young duck-bill that plays on the sand until the boss comes.
class SmallMaiasaura : public PreyController {
public:
  std::string idle, run, play, play2, scare, quake;

  static void Describe(engine::Fields<SmallMaiasaura>& f);

  void OnInit() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;
};

}  // namespace dino
