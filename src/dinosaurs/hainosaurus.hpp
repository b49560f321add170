#pragma once
#include <string>

#include "dinosaurs/sea_boss.hpp"

namespace dino {

/// The sea boss of the tenth level, chasing a Hyacinth. It battles on the sea core (patrol, rush,
/// tail strike, bubbles, defeat run-off); its own is the chase swim that level ten's cut-scenes show
/// while it hunts.
class Hainosaurus : public SeaBoss {
public:
  std::string chase;

  Hainosaurus();
  static void Describe(engine::Fields<Hainosaurus>& f);
};

}  // namespace dino
