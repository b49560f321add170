#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// A snail that wanders about its home and, when the car comes by, creeps off for 5 s and makes its
/// home where it stops.
class Snail : public engine::Component {
public:
  std::string idle, move;
  float radius = 5;

  static void Describe(engine::Fields<Snail>& f) {
    f.Add("idle", &Snail::idle).Add("move", &Snail::move).Add("radius", &Snail::radius);
  }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool fleeing() const { return fleeing_; }
  engine::Vec3 home() const { return home_; }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool fleeing_ = false;
  float timer_ = 0;
  engine::Vec3 home_{};
  engine::Vec3 target_{};
};

}  // namespace dino
