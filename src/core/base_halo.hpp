#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A two-layer halo that appears, loops and disappears on two skeletal animations; the driver screen
/// plays it at each change of driver.
class BaseHalo : public engine::Component {
public:
  std::string appear, loop, disappear;
  engine::Handle<engine::SkeletonAnimation> haloLower, haloUpper;

  static void Describe(engine::Fields<BaseHalo>& f) {
    f.Add("appear", &BaseHalo::appear).Add("loop", &BaseHalo::loop).Add("disappear", &BaseHalo::disappear);
    f.Add("haloLower", &BaseHalo::haloLower).Add("haloUpper", &BaseHalo::haloUpper);
  }

  /// Plays the halo once on both layers, from its appearance.
  void Play();
};

}  // namespace dino
