#pragma once
#include <functional>
#include <string>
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

  /// Appends a callback for the next checkpoint in route order (an empty one for none). Level
  /// scripts bind by name instead (BindByName), so a reordered route cannot run the wrong one.
  void AddZoneEvent(Callback callback) { callbacks.push_back(std::move(callback)); }

  /// The checkpoints in route order, by the names of the objects that mark them: this trigger's own
  /// object first, then each point of paths it fires at (all but the last, which only parks it).
  std::vector<std::string> CheckpointNames() const;

  struct Binding {
    std::string checkpoint;
    Callback callback;
  };
  /// What BindByName could not match.
  struct BindReport {
    std::vector<std::string> withoutCallback;  ///< checkpoints no binding names
    std::vector<std::string> unknown;          ///< names that are no checkpoint of the chain
    std::vector<std::string> ambiguous;        ///< bound twice, or naming two checkpoints
    bool ok() const { return withoutCallback.empty() && unknown.empty() && ambiguous.empty(); }
  };
  /// Replaces the callbacks: each binding's callback runs at the checkpoint of its name. What does not
  /// match is reported and left out (an ambiguous name binds nothing).
  BindReport BindByName(std::vector<Binding> bindings);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Update() override;

private:
  void PassCheckpoint();
  bool reached_ = false;  // the vehicle entered since the last checkpoint was handled
};

}  // namespace dino
