/*
 * Shifts the current vehicle's two speed caps by a zone's power on entry, and shifts them back on
 * exit before destroying the zone. The blowing_ flag pairs the two steps, so an exit undoes only a
 * shift that was really made.
 */
#include "environment/wind_zones.hpp"

#include "core/level_hub.hpp"
#include "engine/physics/collider2d.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {

bool TagHasPlayer(const engine::Collider2D& c) { return c.gameObject().tag().find("Player") != std::string::npos; }

Vehicle* TheVehicle() {
  LevelHub* hub = LevelHub::Current();
  return hub ? hub->VehicleAs<Vehicle>() : nullptr;
}

}  // namespace

void HeadwindZone::OnTriggerEnter2D(engine::Collider2D& other) {
  // Further player colliders entering while it blows don't shift the caps again.
  if (blowing_ || !TagHasPlayer(other)) return;
  Vehicle* vehicle = TheVehicle();
  if (!vehicle) return;
  // Set only once a vehicle is found; without one, a later entry can still start the wind.
  blowing_ = true;
  // With power 2.5, caps of 10 right and 4 left become 7.5 and 6.5.
  vehicle->rightMaxSpeed -= power;
  vehicle->leftMaxSpeed += power;
}

void HeadwindZone::OnTriggerExit2D(engine::Collider2D& other) {
  if (!blowing_ || !TagHasPlayer(other)) return;
  blowing_ = false;
  if (Vehicle* vehicle = TheVehicle()) {
    vehicle->rightMaxSpeed += power;
    vehicle->leftMaxSpeed -= power;
  }
  engine::Destroy(&gameObject());
}

void TailWindZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (blowing_ || !TagHasPlayer(other)) return;
  Vehicle* vehicle = TheVehicle();
  if (!vehicle) return;
  blowing_ = true;
  vehicle->rightMaxSpeed += power;
  vehicle->leftMaxSpeed -= power;
}

void TailWindZone::OnTriggerExit2D(engine::Collider2D& other) {
  if (!blowing_ || !TagHasPlayer(other)) return;
  // Cleared first, so another collider's exit can't give the power back twice.
  blowing_ = false;
  if (Vehicle* vehicle = TheVehicle()) {
    vehicle->rightMaxSpeed -= power;
    vehicle->leftMaxSpeed += power;
  }
  engine::Destroy(&gameObject());
}

}  // namespace dino
