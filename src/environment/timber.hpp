#pragma once

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// A fallen trunk across the route: the car breaks through it (the trunk drops) and drives on slowed.
/// It acts on every entry.
class Trunk : public engine::Component {
public:
  float slowSpeed = 2.5f;
  engine::Handle<engine::Collider2D> edge;  ///< the solid part that holds the car until it breaks

  static void Describe(engine::Fields<Trunk>& f) { f.Add("slowSpeed", &Trunk::slowSpeed).Add("edge", &Trunk::edge); }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
  engine::Handle<engine::Joint2D> joint_;
};

/// A branch over the route that drops when the car passes under it and knocks on the roof.
class Branch : public engine::Component {
public:
  static void Describe(engine::Fields<Branch>&) {}

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
  engine::Handle<engine::Rigidbody2D> body_;
};

}  // namespace dino
