/*
 * Lets plants react to the player: algae passes the level's vehicle to the shared slow-patch
 * helpers on entering and leaving, and seaweed plays a sound on collision.
 */
#include "environment/sea_plants.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "environment/prop_helpers.hpp"
#include "environment/vehicle_slow.hpp"

namespace dino {

namespace {
Vehicle* TheVehicle() {
  LevelHub* hub = LevelHub::Current();
  return hub ? hub->VehicleAs<Vehicle>() : nullptr;
}
}  // namespace

void Algae::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  if (Vehicle* v = TheVehicle()) EnterSlowPatch(*v, other, slowSpeed);
}

void Algae::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  // Leaving passes the same slowSpeed as entering, so the value must not change while a vehicle is
  // inside.
  if (Vehicle* v = TheVehicle()) LeaveSlowPatch(*v, slowSpeed);
}

void Seaweed::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // A seaweed with no sound set stays silent.
  if (!collision.collider || !IsPlayerCollider(*collision.collider, true) || sound.empty()) return;
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(sound, 0.6f, 1, false);
}

}  // namespace dino
