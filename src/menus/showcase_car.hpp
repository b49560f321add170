#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// The drive of a title-screen car: while on, both wheels are turned by `speed` until the body goes
/// faster than `maxSpeed`; while off, the car is held where it stands (tweens may still move it).
class ShowcaseCar : public engine::Component {
public:
  int speed = 30;     ///< N·m on each wheel, clockwise (forwards)
  int maxSpeed = 10;  ///< m/s
  engine::Handle<engine::Rigidbody2D> body, frontWheel, backWheel;

  static void Describe(engine::Fields<ShowcaseCar>& f) {
    f.Add("speed", &ShowcaseCar::speed).Add("maxSpeed", &ShowcaseCar::maxSpeed).Add("body", &ShowcaseCar::body);
    f.Add("frontWheel", &ShowcaseCar::frontWheel).Add("backWheel", &ShowcaseCar::backWheel);
  }

  void SetDrive(bool on);
  bool drive() const { return drive_; }
  void FixedUpdate() override;

private:
  bool drive_ = false;
};

}  // namespace dino
