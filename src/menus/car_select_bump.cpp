/*
 * Plays a random knock when the object hits something tagged "Edge", using the vehicle screen's
 * `audioValue`.
 */
#include "menus/car_select_bump.hpp"

#include "core/game_helper.hpp"
#include "engine/physics/physics_types.hpp"
#include "menus/vehicle_select.hpp"

namespace dino {

void CarSelectBump::OnEnable() {
  if (!vehicleSelect) vehicleSelect = engine::Handle<VehicleSelect>(engine::FindObjectOfType<VehicleSelect>());
}

void CarSelectBump::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || collision.gameObject->tag() != "Edge") return;
  VehicleSelect* screen = vehicleSelect.get();
  // With no vehicle screen found, 1 stands in for its `audioValue`.
  GameHelper::PlayRandomClip(bumpClips, screen ? screen->audioValue : 1.0f, 1);
}

}  // namespace dino
