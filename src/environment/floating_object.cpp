/*
 * Turns a floater's box and settings into forces on its body for one physics step. The submerged
 * share of the box sets the lift, drag opposes the motion, and an optional torque turns the body
 * upright.
 */
#include "environment/floating_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"

namespace dino {

engine::Vec3 FloatingObject::GetCenter() const { return transform().TransformPoint({_Center.x, _Center.y, 0}); }

void ApplyBuoyancy(engine::Rigidbody2D& body, const FloatingObject& floater, float surfaceY, WaterDrag drag) {
  const engine::Vec3 centre = floater.GetCenter();
  // Depth is measured from the bottom of the box. With the surface at 0.5, the centre at 0, a
  // height of 2 and no sink depth it is 1.5, so three quarters of the box is under.
  float depth = surfaceY - (centre.y - floater._Size.y / 2) - floater._SinikDepth;
  if (floater.useSway) {
    const float phase = floater._SwaySpeed * 2 * std::numbers::pi_v<float> * static_cast<float>(engine::Time::fixedTime);
    // The sine plus one runs from 0 to 2, so the sway only ever takes depth away, between 0 and
    // _SwayRange. A speed of 0.2 gives one cycle in five seconds.
    depth -= floater._SwayRange * 0.5f * (std::sin(phase) + 1);
  }
  // A box without height gets no lift, which also avoids dividing by zero.
  const float part = floater._Size.y > 0 ? std::clamp(depth / floater._Size.y, 0.0f, 1.0f) : 0.0f;
  const float gravity = std::fabs(engine::Physics2D::gravity().y);
  const float density = floater._Density > 0 ? floater._Density : 1;
  // Lift equals weight where the submerged share equals the density: at 0.5 the body rests half
  // under, and above 1 even full lift cannot carry it.
  const engine::Vec2 lift{0, part * body.mass() * body.gravityScale() * gravity / density};
  // Linear drag is scaled by mass, so light and heavy bodies slow at the same rate.
  body.AddForce(lift - body.velocity() * (drag.linear * body.mass()));
  if (floater._FixRotation) {
    // Wraps the rotation into -180 to 180 so the body turns back the short way: 370 becomes 190,
    // and the torque works against 10 degrees. A negative remainder from fmod is lifted by 360
    // first.
    float angle = std::fmod(body.rotation() + 180, 360.0f);
    if (angle < 0) angle += 360;
    body.AddTorque(-(angle - 180) * body.mass());
  }
  body.AddTorque(-body.angularVelocity() * drag.angular);
}

}  // namespace dino
