#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace dino {

/// The submarine's claw arm: the names of its animations, which the submarine copies on its first
/// frame, and an optional bubble loop on track 1.
class Arm : public engine::Component {
public:
  std::string arm_bubble, arm_idle, arm_forward, arm_backward, arm_attack;
  bool isBubble = false;

  static void Describe(engine::Fields<Arm>& f) {
    f.Add("arm_bubble", &Arm::arm_bubble).Add("arm_idle", &Arm::arm_idle).Add("arm_forward", &Arm::arm_forward);
    f.Add("arm_backward", &Arm::arm_backward).Add("arm_attack", &Arm::arm_attack).Add("isBubble", &Arm::isBubble);
  }
  void Start() override;
};

}  // namespace dino
