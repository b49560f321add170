#include "level/zone_controller.hpp"

#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "level/game_controller.hpp"

namespace dino {

namespace {
/// Only the spawned vehicle (its body or a part of it, such as a wheel) counts.
bool IsPlayerVehicle(const engine::Collider2D& other) {
  GameController* game = GameController::Find();
  engine::GameObject* vehicle = game ? game->vehicleObject.get() : nullptr;
  return vehicle && other.gameObject().IsChildOf(vehicle);
}
}  // namespace

void ZoneController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsPlayerVehicle(other)) reached_ = true;  // several parts entering in one step make one checkpoint
}

// The callback runs here, after the physics step and outside the contact dispatch, so it may change
// the stage, move the vehicle or switch colliders freely.
void ZoneController::Update() {
  if (!reached_) return;
  reached_ = false;
  PassCheckpoint();
}

void ZoneController::PassCheckpoint() {
  std::size_t at = static_cast<std::size_t>(index);
  if (index >= 0 && at < callbacks.size() && callbacks[at]) callbacks[at]();
  if (index >= 0 && at < paths.size()) {
    if (engine::GameObject* next = paths[at].get()) transform().SetPosition(next->transform().position());
  } else {
    engine::Log::Warning(gameObject().Path() + ": checkpoint " + std::to_string(index) + " has no next point");
  }
  ++index;
  if (index >= static_cast<int>(paths.size())) gameObject().SetActive(false);
}

}  // namespace dino
