#pragma once
#include <functional>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The checkpoint chain of a level's route: one trigger that, each time the player's vehicle enters
/// it, runs the level script's next callback and hops on to the next point of paths. The first
/// checkpoint is where the trigger stands in the scene; the last point of paths only parks it.
class ZoneController : public engine::Component {
public:
  using Callback = std::function<void()>;

  std::vector<engine::Handle<engine::GameObject>> paths;
  int index = 0;
  std::vector<Callback> callbacks;

  static void Describe(engine::Fields<ZoneController>& f) { f.Add("paths", &ZoneController::paths); }

  /// Level scripts register one callback per checkpoint, in route order (an empty one for none).
  void AddZoneEvent(Callback callback) { callbacks.push_back(std::move(callback)); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Update() override;

private:
  void PassCheckpoint();
  bool reached_ = false;  // the vehicle entered since the last checkpoint was handled
};

}  // namespace dino
