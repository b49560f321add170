/*
 * Drifts the object towards random points around a home position until a collider with "Player" in
 * its tag enters the trigger, then drives it against its own right axis for 5 seconds. One timer
 * serves both states: it counts up while fleeing and down while wandering, so each change of state
 * sets it to zero.
 */
#include "environment/snail.hpp"

#include <cmath>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void Snail::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  home_ = target_ = transform().position();
}

void Snail::Update() {
  const float dt = engine::Time::delta;
  if (fleeing_) {
    timer_ += dt;
    transform().Translate(engine::Vec3{-transform().right().x, -transform().right().y, 0} * (3 * dt));
    if (timer_ < 5) return;
    fleeing_ = false;
    if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, idle, true);
    // Zero makes the next frame choose a target around the new home; the old target_ would draw
    // the snail back.
    timer_ = 0;
    home_ = transform().position();
    return;
  }
  if (timer_ <= 0) {
    timer_ = 5;
    const engine::Vec2 r = InsideUnitCircle() * radius;
    target_ = home_ + engine::Vec3{r.x, r.y, 0};
    return;
  }
  timer_ -= dt;
  // The step is a share of the remaining distance, so the snail slows as it nears the target.
  transform().SetPosition(engine::Vec3::Lerp(transform().position(), target_, 0.2f * dt));
}

void Snail::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag().find("Player") == std::string::npos) return;
  fleeing_ = true;
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, move, true);
  timer_ = 0;
}

}  // namespace dino
