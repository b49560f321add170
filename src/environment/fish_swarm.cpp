/*
 * Drives a list of fish from one component instead of giving each its own. Start builds a Swimmer
 * record for each fish, and Update moves them and turns them at the active bounds, which
 * UseSecondBounds can replace at run time.
 */
#include "environment/fish_swarm.hpp"

#include <cmath>

#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace dino {

void FishSwarm::Start() {
  left_ = static_cast<float>(left_1);
  right_ = static_cast<float>(right_1);
  // Emptied first, so a repeated Start does not list a fish twice.
  swimmers_.clear();
  for (auto& f : fish) {
    engine::GameObject* one = f.get();
    if (!one) continue;
    Swimmer s;
    s.fish = one;
    s.size = engine::Random::Range(0.75f, 1.25f);
    engine::Vec3 scale = one->transform().localScale();
    // The starting direction comes from the sign of the placed x scale; size is positive, so
    // scaling cannot flip it.
    s.right = scale.x > 0;
    one->transform().SetLocalScale(scale * s.size);
    s.speed = engine::Random::Range(0.1f, 1.0f);
    swimmers_.push_back(s);
  }
}

void FishSwarm::Update() {
  const float dt = engine::Time::delta;
  for (Swimmer& s : swimmers_) {
    engine::GameObject* one = s.fish.get();
    // A fish destroyed since Start is passed over; its record stays in the list.
    if (!one) continue;
    one->transform().Translate({(s.right ? 1 : -1) * s.speed * dt, 0, 0});
    const float x = one->transform().position().x;
    // The direction is assigned, not toggled, so a fish outside the bounds heads back in and does
    // not flip on each frame.
    if (x >= right_) {
      s.right = false;
      one->transform().SetLocalScale({-s.size, s.size, s.size});
    } else if (x <= left_) {
      s.right = true;
      one->transform().SetLocalScale({s.size, s.size, s.size});
    }
  }
}

// Call it after Start, which loads the first pair. The fish are not moved: if the bounds go from
// 0..10 to 20..30, a fish at 5 is below the new left bound, turns right and swims over at its own
// speed.
void FishSwarm::UseSecondBounds() {
  left_ = static_cast<float>(left_2);
  right_ = static_cast<float>(right_2);
}

}  // namespace dino
