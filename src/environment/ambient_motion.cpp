/*
 * Two endless motions: a rotation advanced in each FixedUpdate, and a scale that a coroutine begun
 * in Start drives between two sizes.
 */
#include "environment/ambient_motion.hpp"

#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void RotatingParts::FixedUpdate() { transform().SetRotation(transform().rotation() + speed * engine::Time::delta); }

void SlowZoom::Start() { StartRoutine(Pulse()); }

engine::Routine SlowZoom::Pulse() {
  for (bool up = true;; up = !up) {
    engine::Tween t = engine::tweens::Scale(&gameObject(), up ? max : min, kStretch)
                          .SetEase(engine::Ease::Linear)
                          .SetClock(engine::TweenClock::Fixed);
    // Waiting for the tween and then the rest makes a full cycle 1.5 + 0.5 + 1.5 + 0.5 = 4 s.
    co_await t;
    co_await engine::Seconds{kRest};
  }
}

}  // namespace dino
