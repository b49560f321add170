#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A pit of embers that bursts once under the car: the car tips back and is thrown upward.
class FirePit : public engine::Component {
public:
  static constexpr float kTilt = -25;   ///< degrees the car is turned to over a second
  static constexpr float kLift = 7500;  ///< upward force on the car's body

  static void Describe(engine::Fields<FirePit>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool fired() const { return fired_; }

private:
  bool fired_ = false;
};

}  // namespace dino
