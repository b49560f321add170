#pragma once
#include <string>

#include "dinosaurs/sea_boss.hpp"

namespace dino {

/// The sea boss of the ninth level, chasing a Leedsichthys. It battles on the sea core: patrol, a
/// rush when the attack timer runs out or a volley misses it, the tail strike, bubbles, and the
/// roar and run-off at defeat. Bubbles and tail strikes share one full/soft flag.
class Mosasaurus : public SeaBoss {
public:
  std::string struggle;  ///< set on the object; this class never plays it
  std::string defeat;    ///< set on the object; the defeat is the roar and the rush away

  Mosasaurus();
  static void Describe(engine::Fields<Mosasaurus>& f);
};

}  // namespace dino
