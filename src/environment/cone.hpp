#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// Stacked cones, asleep until one named object (`target`) itself enters the trigger: then they all
/// fall, once.
class Cone : public engine::Component {
public:
  engine::Handle<engine::GameObject> target;
  std::vector<engine::Handle<engine::Rigidbody2D>> cones;

  static void Describe(engine::Fields<Cone>& f) { f.Add("target", &Cone::target).Add("cones", &Cone::cones); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool fallen() const { return fallen_; }

private:
  bool fallen_ = false;
};

}  // namespace dino
