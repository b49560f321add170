#include "environment/fire_pit.hpp"

#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void FirePit::OnTriggerEnter2D(engine::Collider2D& other) {
  // Disabling the collider ends the contact, but a second entry queued in the same step still arrives.
  if (fired_ || !IsPlayerCollider(other)) return;
  fired_ = true;
  engine::tweens::Rotate(&other.gameObject(), kTilt, 1);
  if (engine::Rigidbody2D* body = other.attachedRigidbody()) body->AddForce({0, kLift});
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
}

}  // namespace dino
