#pragma once
#include <string>

#include "dinosaurs/sea_boss.hpp"

namespace dino {

/// The sea boss of the eighth level, chasing a Sturgeon. It battles on the sea core (patrol, rush,
/// tail strike, bubbles, defeat run-off); its own are a resting pose, a second roar the script loops,
/// and the hold on its long path that the level script sets and lifts.
class Nothosaur : public SeaBoss {
public:
  std::string idle, yell2;
  bool pathHold = false;

  Nothosaur();
  static void Describe(engine::Fields<Nothosaur>& f);

  /// Stores the hold; lifting it sets a path move that stands paused going again.
  void SetPathHold(bool hold);
};

}  // namespace dino
