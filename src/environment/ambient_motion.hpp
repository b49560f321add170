#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// Turns about its own axis at `speed` degrees a second, in physics steps (a wheel, a fan of leaves).
class RotatingParts : public engine::Component {
public:
  int speed = 0;
  static void Describe(engine::Fields<RotatingParts>& f) { f.Add("speed", &RotatingParts::speed); }
  void FixedUpdate() override;
};

/// Swells to `max` over 1.5 s, rests half a second, shrinks to `min`, rests, and so on for ever (a
/// glow that breathes).
class SlowZoom : public engine::Component {
public:
  float min = 0.3f;
  float max = 0.9f;
  static constexpr float kStretch = 1.5f;
  static constexpr float kRest = 0.5f;
  static void Describe(engine::Fields<SlowZoom>& f) { f.Add("min", &SlowZoom::min).Add("max", &SlowZoom::max); }
  void Start() override;

private:
  engine::Routine Pulse();
};

}  // namespace dino
