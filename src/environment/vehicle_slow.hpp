#pragma once
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

// The patches that slow the vehicle while it is inside (grass on land, algae at sea) share one rule:
// entering, the vehicle keeps its heading at its top speed less slow, and both its caps drop by slow;
// leaving gives the caps back, so overlapping patches stack and unwind exactly.

inline void EnterSlowPatch(Vehicle& vehicle, engine::Collider2D& entering, float slow) {
  if (engine::Rigidbody2D* body = entering.attachedRigidbody()) {
    const engine::Vec2 v = body->velocity();
    const float length = v.Length();
    if (length > 0) body->SetVelocity(v * ((vehicle.maxSpeed - slow) / length));
  }
  vehicle.rightMaxSpeed -= slow;
  vehicle.leftMaxSpeed -= slow;
}

inline void LeaveSlowPatch(Vehicle& vehicle, float slow) {
  vehicle.rightMaxSpeed += slow;
  vehicle.leftMaxSpeed += slow;
}

}  // namespace dino
