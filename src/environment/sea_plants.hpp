#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A patch of algae that slows the vehicle while it is inside.
class Algae : public engine::Component {
public:
  float slowSpeed = 2.5f;
  static void Describe(engine::Fields<Algae>& f) { f.Add("slowSpeed", &Algae::slowSpeed); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// Seaweed that sounds when the vehicle brushes it.
class Seaweed : public engine::Component {
public:
  std::string sound;
  static void Describe(engine::Fields<Seaweed>& f) { f.Add("sound", &Seaweed::sound); }
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace dino
