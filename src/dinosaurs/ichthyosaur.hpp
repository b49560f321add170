#pragma once
#include <string>

#include "dinosaurs/sea_boss.hpp"

namespace dino {

/// The sea boss of the seventh level, chasing a Plesiosaurus. It battles on the sea core (patrol,
/// rush, tail strike with its power, bubbles, defeat run-off); its own is the struggle the level
/// script shows while it is stuck between the rocks.
class Ichthyosaur : public SeaBoss {
public:
  std::string struggle;

  Ichthyosaur();
  static void Describe(engine::Fields<Ichthyosaur>& f);
};

}  // namespace dino
