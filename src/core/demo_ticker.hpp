#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The demo scene's clock: every `interval` seconds of game time it logs a tick with a random draw,
/// and after `count` ticks it says so. It shows content settings, routines and the seeded generator.
class DemoTicker : public engine::Component {
public:
  float interval = 1.0f;
  int count = 5;
  std::string label = "tick";
  engine::Handle<engine::GameObject> watched;

  static void Describe(engine::Fields<DemoTicker>& f) {
    f.Add("interval", &DemoTicker::interval).Add("count", &DemoTicker::count).Add("label", &DemoTicker::label);
    f.Add("watched", &DemoTicker::watched);
  }

  void Start() override;

private:
  engine::Routine Tick();
};

/// Turns its object at a steady rate.
class DemoSpinner : public engine::Component {
public:
  float degreesPerSecond = 90.0f;
  static void Describe(engine::Fields<DemoSpinner>& f) { f.Add("degreesPerSecond", &DemoSpinner::degreesPerSecond); }
  void Update() override;
};

}  // namespace dino
