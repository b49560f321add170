#pragma once
#include <functional>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// The ball of venom a spitting boss throws in an arc at a point. Where it lands it leaves a
/// GreenMucus splash, plays its splash clip, runs the thrower's callback and goes.
class Venom : public engine::Component {
public:
  float flyTime = 1;  ///< seconds of a throw at the car; one at a dinosaur takes 0.2 s longer
  engine::TemplateRef greenMucus;

  static void Describe(engine::Fields<Venom>& f) {
    f.Add("flyTime", &Venom::flyTime).Add("greenMucus", &Venom::greenMucus);
  }

  /// atDinosaur: the ball is meant for a dinosaur (its splash settles on the ground) rather than for
  /// the car (its splash bursts and fades). The callback may be empty.
  void Launch(engine::Vec3 target, std::function<void()> onLanded, bool atDinosaur);
  /// Seconds the ball flies for the flag.
  float FlightTime(bool atDinosaur) const { return atDinosaur ? flyTime + 0.2f : flyTime; }

private:
  void Land(bool atDinosaur, const std::function<void()>& onLanded);
};

}  // namespace dino
