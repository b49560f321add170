#pragma once
#include "dinosaurs/sea_prey.hpp"

namespace dino {

/// The sea prey of the seventh level: flees ahead of the Ichthyosaur, hides, and cries when it
/// closes in; the level script turns it with FaceRight.
class Plesiosaurus : public SeaPrey {
public:
  Plesiosaurus();
  static void Describe(engine::Fields<Plesiosaurus>& f) { DescribeSeaPrey(f); }
};

}  // namespace dino
