#pragma once
#include <string>

#include "dinosaurs/sea_prey.hpp"

namespace dino {

/// The sea prey of the tenth level: a small round sea creature that plays happily until the
/// Hainosaurus comes, flees ahead of it, hides, and cries when it closes in; the level script turns
/// it with FaceRight.
class Hyacinth : public SeaPrey {
public:
  std::string happy;

  Hyacinth();
  static void Describe(engine::Fields<Hyacinth>& f) {
    DescribeSeaPrey(f);
    f.Add("happy", &Hyacinth::happy);
  }
};

}  // namespace dino
