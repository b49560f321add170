#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace dino {

/// The splash of slime where a venom ball lands: it settles on the ground, or bursts and fades on
/// anything else, and then goes.
class GreenMucus : public engine::Component {
public:
  std::string ground, burst, disappear;
  engine::Handle<engine::SkeletonAnimation> skeleton;

  static void Describe(engine::Fields<GreenMucus>& f) {
    f.Add("ground", &GreenMucus::ground).Add("burst", &GreenMucus::burst).Add("disappear", &GreenMucus::disappear);
  }

  void Awake() override;
  void Land(bool onGround);
};

}  // namespace dino
