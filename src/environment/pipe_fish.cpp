/*
 * Moves the fish on the fixed step, with a direction and an authored x scale kept per fish under
 * the same index as in the fish list. Leave switches the whole group from patrolling to a one-way
 * exit that ends in its destruction.
 */
#include "environment/pipe_fish.hpp"

#include <cmath>

#include "engine/time/time.hpp"

namespace dino {

void PipeFish::Start() { EnsureState(); }

void PipeFish::EnsureState() {
  if (swimsRight_.size() == fish.size()) return;
  swimsRight_.assign(fish.size(), false);
  baseScaleX_.clear();
  // An empty handle still gets an entry, so that the indices stay in line with fish.
  for (auto& f : fish) baseScaleX_.push_back(f ? f->transform().localScale().x : 1);
}

void PipeFish::FixedUpdate() {
  EnsureState();
  // With speed 10 and a 0.02 s step a fish moves 0.2 units, or 1.0 when leaving.
  const float step = static_cast<float>(speed) * engine::Time::fixedDelta;
  if (leaving_) {
    const float dx = (leaveRight ? step : -step) * kLeaveFactor;
    for (auto& f : fish) {
      engine::Renderer* one = f.get();
      if (!one) continue;
      one->transform().Translate({dx, 0, 0});
      const float x = one->transform().position().x;
      if (x >= kFarRight || x <= kFarLeft) {
        engine::Destroy(&gameObject());  // the others go with it
        return;
      }
    }
    return;
  }
  for (std::size_t i = 0; i < fish.size(); ++i) {
    engine::Renderer* one = fish[i].get();
    if (!one) continue;
    one->transform().Translate({swimsRight_[i] ? step : -step, 0, 0});
    const float x = one->transform().position().x;
    const float base = baseScaleX_[i];
    const float z = one->transform().localScale().z;
    // Between the bounds neither branch runs, so a fish keeps its last direction.
    if (x >= static_cast<float>(right)) {
      swimsRight_[i] = false;
      one->sortingOrder = leftOrder;
      one->transform().SetLocalScale({base, std::fabs(base), z});
    } else if (x <= static_cast<float>(left)) {
      swimsRight_[i] = true;
      one->sortingOrder = rightOrder;
      one->transform().SetLocalScale({-base, std::fabs(base), z});
    }
  }
}

void PipeFish::Leave() {
  EnsureState();
  leaving_ = true;
  for (std::size_t i = 0; i < fish.size(); ++i) {
    engine::Renderer* one = fish[i].get();
    if (!one) continue;
    // FixedUpdate no longer turns fish once they are leaving, so their facing is set here.
    const float base = baseScaleX_[i];
    const float z = one->transform().localScale().z;
    one->transform().SetLocalScale({leaveRight ? -base : base, std::fabs(base), z});
  }
}

}  // namespace dino
