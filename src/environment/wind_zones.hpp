#pragma once

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Wind against the car: slower forward, quicker back while it is inside. It blows once: leaving
/// gives back exactly what the entry took, so a vine or grass that changed the caps meanwhile keeps
/// its own share, and the zone goes.
class HeadwindZone : public engine::Component {
public:
  float power = 2.5f;

  static void Describe(engine::Fields<HeadwindZone>& f) { f.Add("power", &HeadwindZone::power); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

private:
  bool blowing_ = false;
};

/// Wind from behind: faster forward, slower back while the car is inside: the push is in the
/// speed caps alone. It blows once, and leaving gives back what the entry took.
class TailWindZone : public engine::Component {
public:
  float power = 3;

  static void Describe(engine::Fields<TailWindZone>& f) { f.Add("power", &TailWindZone::power); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

private:
  bool blowing_ = false;
};

}  // namespace dino
