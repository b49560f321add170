#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// A marker along the route that swaps two pieces of far scenery as the car passes: the one behind
/// goes, the one ahead comes, and the marker moves on by `spacing` before it switches itself off.
class SwitchScenes : public engine::Component {
public:
  engine::Handle<engine::GameObject> previous;
  engine::Handle<engine::GameObject> next;
  float spacing = 348.16f;

  static void Describe(engine::Fields<SwitchScenes>& f) {
    f.Add("previous", &SwitchScenes::previous).Add("next", &SwitchScenes::next).Add("spacing", &SwitchScenes::spacing);
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace dino
