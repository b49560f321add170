#include "level/zone_controller.hpp"

#include <algorithm>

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

std::vector<std::string> ZoneController::CheckpointNames() const {
  std::vector<std::string> names{gameObject().name()};
  for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
    const engine::GameObject* point = paths[i].get();
    names.push_back(point ? point->name() : std::string());
  }
  return names;
}

ZoneController::BindReport ZoneController::BindByName(std::vector<Binding> bindings) {
  const std::vector<std::string> names = CheckpointNames();
  BindReport report;
  std::vector<int> uses(names.size(), 0);
  for (const Binding& b : bindings)
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == b.checkpoint) ++uses[i];
  callbacks.assign(names.size(), nullptr);
  for (Binding& b : bindings) {
    auto at = std::find(names.begin(), names.end(), b.checkpoint);
    if (at == names.end()) {
      report.unknown.push_back(b.checkpoint);
      continue;
    }
    const auto i = static_cast<std::size_t>(at - names.begin());
    bool clash = uses[i] > 1 || std::count(names.begin(), names.end(), b.checkpoint) > 1;
    if (!clash) {
      callbacks[i] = std::move(b.callback);
    } else if (std::find(report.ambiguous.begin(), report.ambiguous.end(), b.checkpoint) == report.ambiguous.end()) {
      report.ambiguous.push_back(b.checkpoint);
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (uses[i] > 0) continue;
    // An unnamed point (a broken reference) goes by its place in the route.
    std::string label = names[i];
    if (label.empty()) label.append("#").append(std::to_string(i + 1));
    report.withoutCallback.push_back(std::move(label));
  }
  return report;
}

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
