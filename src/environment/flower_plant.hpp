#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A sea flower that stands open and closes up while the submarine passes through it.
class FlowerPlant : public engine::Component {
public:
  std::string idle, appear, appear_idle, disappear;
  static constexpr float kVolume = 0.8f;

  static void Describe(engine::Fields<FlowerPlant>& f) {
    f.Add("idle", &FlowerPlant::idle).Add("appear", &FlowerPlant::appear);
    f.Add("appear_idle", &FlowerPlant::appear_idle).Add("disappear", &FlowerPlant::disappear);
  }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

private:
  void Play(const std::string& first, const std::string& then);
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace dino
