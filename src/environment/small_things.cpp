/*
 * Picks a random width and speed at Start, then moves the object between its starting x and that
 * far to the right, turning when it passes either end.
 */
#include "environment/small_things.hpp"

#include "engine/time/time.hpp"

namespace dino {

void SmallThings::Start() {
  range_ = engine::Random::Range(0.5f, static_cast<float>(distance));
  speed_ = engine::Random::Range(0.1f, 0.25f);
  home_ = transform().position();
}

void SmallThings::Update() {
  transform().Translate({(right_ ? 1 : -1) * speed_ * engine::Time::delta, 0, 0});
  const float x = transform().position().x;
  if (right_ && x >= home_.x + range_) right_ = false;
  else if (!right_ && x <= home_.x) right_ = true;
}

}  // namespace dino
