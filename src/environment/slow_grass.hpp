#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Tall grass that parts around the car and slows it while it is inside, on every pass and in either
/// direction: what the entry takes off the speed caps the exit gives back.
class SlowGrass : public engine::Component {
public:
  float slowSpeed = 2.5f;
  std::string anim, backwardIn, backwardOut, forwardIn, forwardOut;
  engine::Handle<engine::ParticleSystem> leftLeave, rightLeave;

  static void Describe(engine::Fields<SlowGrass>& f) {
    f.Add("slowSpeed", &SlowGrass::slowSpeed).Add("anim", &SlowGrass::anim);
    f.Add("backwardIn", &SlowGrass::backwardIn).Add("backwardOut", &SlowGrass::backwardOut);
    f.Add("forwardIn", &SlowGrass::forwardIn).Add("forwardOut", &SlowGrass::forwardOut);
    f.Add("leftLeave", &SlowGrass::leftLeave).Add("rightLeave", &SlowGrass::rightLeave);
  }

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

private:
  void Part(bool fromLeft, const std::string& animation);

  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace dino
