#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// A little thing that drifts right of its home and back, at its own slow speed.
class SmallThings : public engine::Component {
public:
  int distance = 2;
  static void Describe(engine::Fields<SmallThings>& f) { f.Add("distance", &SmallThings::distance); }
  void Start() override;
  void Update() override;

private:
  bool right_ = false;
  float range_ = 1;
  float speed_ = 0.1f;
  engine::Vec3 home_{};
};

}  // namespace dino
