/*
 * Switches a three-body car between frozen and driven, and feeds the wheels torque on each physics
 * tick.
 */
#include "menus/showcase_car.hpp"

namespace dino {

void ShowcaseCar::SetDrive(bool on) {
  drive_ = on;
  auto constraints = on ? engine::kConstraintsNone : engine::kFreezeAll;
  for (engine::Rigidbody2D* b : {body.get(), frontWheel.get(), backWheel.get()})
    if (b) {
      b->SetConstraints(constraints);
      // Old motion is cleared so it cannot resume on release.
      if (!on) b->SetVelocity({0, 0}), b->SetAngularVelocity(0);
    }
}

void ShowcaseCar::FixedUpdate() {
  engine::Rigidbody2D* b = body.get();
  // Above maxSpeed the torque only pauses; nothing brakes the car.
  if (!drive_ || !b || b->speed() > static_cast<float>(maxSpeed)) return;
  for (engine::Rigidbody2D* wheel : {frontWheel.get(), backWheel.get()})
    if (wheel) wheel->AddTorque(-static_cast<float>(speed));
}

}  // namespace dino
