/*
 * Drives the title fish on the fixed step: one kind swims until it meets a mark and turns its
 * picture round, the other counts time and breaks its swimming with a jump.
 */
#include "menus/title_fish.hpp"

#include <cmath>

#include "engine/time/time.hpp"

namespace dino {

void TitleFish::Start() {
  // The size is kept without its sign, because Face puts the sign back to mirror the picture.
  scale_ = std::fabs(transform().localScale().x);
  speed_ = static_cast<float>(engine::Random::Range(1, 3));
  movingRight_ = engine::Random::Range(0, 2) == 0;
  if (movingRight_) Face(true);
}

void TitleFish::Face(bool right) {
  movingRight_ = right;
  transform().SetLocalScale({right ? scale_ : -scale_, scale_, 1});
}

void TitleFish::FixedUpdate() {
  engine::Vec3 p = transform().position();
  p.x += (movingRight_ ? speed_ : -speed_) * engine::Time::delta;
  transform().SetPosition(p);
  if (engine::GameObject* r = right.get(); r && p.x >= r->transform().position().x) Face(false);
  else if (engine::GameObject* l = left.get(); l && p.x <= l->transform().position().x) Face(true);
}

void TitleFlyFish::FixedUpdate() {
  timer_ += engine::Time::fixedDelta;
  if (!found_) {
    found_ = true;
    skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
    interval_ = engine::Random::Range(3, 6);
    return;
  }
  if (timer_ < static_cast<float>(interval_)) return;
  // The upper bound is left out, so the next wait is 3, 4 or 5 seconds.
  interval_ = engine::Random::Range(3, 6);
  timer_ = 0;
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, jump, false);
    s->AddAnimation(0, swim, true);
  }
}

}  // namespace dino
