#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A swarm of small fish that swim back and forth between two bounds along x, each at its own speed
/// and size; a sea-level script moves the swarm on to a second stretch of water.
class FishSwarm : public engine::Component {
public:
  int left_1 = 0, right_1 = 0, left_2 = 0, right_2 = 0;
  std::vector<engine::Handle<engine::GameObject>> fish;

  static void Describe(engine::Fields<FishSwarm>& f) {
    f.Add("left_1", &FishSwarm::left_1).Add("right_1", &FishSwarm::right_1);
    f.Add("left_2", &FishSwarm::left_2).Add("right_2", &FishSwarm::right_2).Add("fish", &FishSwarm::fish);
  }

  void Start() override;
  void Update() override;

  /// Switches the active bounds to the second pair.
  void UseSecondBounds();
  /// The level script's name for the same call.
  void UseSecondRange() { UseSecondBounds(); }

  float left() const { return left_; }
  float right() const { return right_; }

  struct Swimmer {
    engine::Handle<engine::GameObject> fish;
    float size = 1;
    float speed = 1;
    bool right = true;
  };
  const std::vector<Swimmer>& swimmers() const { return swimmers_; }

private:
  float left_ = 0, right_ = 0;
  std::vector<Swimmer> swimmers_;
};

}  // namespace dino
