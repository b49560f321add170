#pragma once
#include <string>

#include "dinosaurs/sea_prey.hpp"

namespace dino {

/// The sea prey of the ninth level: a huge, gentle filter-feeding fish that the Mosasaurus chases.
/// Besides the sea prey's swim and astonish it has a cowering `afraid`, which the level's cut-scenes
/// play after its astonish.
class Leedsichthys : public SeaPrey {
public:
  std::string afraid;

  Leedsichthys();
  static void Describe(engine::Fields<Leedsichthys>& f) {
    DescribeSeaPrey(f);
    f.Add("afraid", &Leedsichthys::afraid);
  }
};

}  // namespace dino
