/*
 * Moves decoration fish, each class on its own and by its own means. The jellyfish chains tweens
 * to random points and answers the player's collider with its light clips, while SwapFish moves by
 * hand and reverses on obstacle triggers. The incubator instantiates fish from a template on a
 * timer, and FishMove leaves its travel to a rigidbody velocity and only handles the wrap.
 */
#include "environment/ambient_sea_fish.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/content_reader.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void Jellyfish::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  home_ = target_ = transform().position();
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    // Swimming runs on track 1 and the light on track 0, so a change of light does not interrupt
    // the swimming.
    s->AddAnimation(1, move, true);
    if (isLighting) s->SetAnimation(0, shine2, true);
  }
}

void Jellyfish::Update() {
  const float dt = engine::Time::delta;
  // timer_ starts at 0, so the first Update already picks a target. The tween lasts exactly timer_
  // seconds, so the next leg is due about when this one arrives.
  if (timer_ <= 0) {
    timer_ = engine::Random::Range(3.0f, 5.0f);
    const engine::Vec2 r = InsideUnitCircle() * radius;
    // Measured from home_, not from the present position, so successive legs cannot carry it
    // further than radius away.
    target_ = home_ + engine::Vec3{r.x, r.y, 0};
    drift_.Kill();
    drift_ = engine::tweens::Move(&gameObject(), target_, timer_);
    return;
  }
  timer_ -= dt;
  // Its top leads the way.
  const engine::Vec2 to = (target_ - transform().position()).xy().Normalized();
  // On the target there is no direction to turn to, so the last rotation is kept.
  if (to.SqrLength() < 1e-12f) return;
  const engine::Vec2 up = transform().up();
  const engine::Vec2 turned = up + (to - up) * std::min(1.0f, dt * 0.5f);
  // At rotation 0 the top points to 90 degrees, hence the offset: a heading of (1, 0) gives atan2
  // = 0 and a rotation of -90.
  transform().SetRotation(std::atan2(turned.y, turned.x) * engine::kRadToDeg - 90);
}

void Jellyfish::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isLighting || !IsPlayerCollider(other)) return;
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, shine1, false);
    s->AddAnimation(0, shine2, true);
  }
}

void Jellyfish::OnTriggerExit2D(engine::Collider2D& other) {
  if (isLighting || !IsPlayerCollider(other)) return;
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, shine3, false);
}

void SwapFish::Start() {
  speed_ = engine::Random::Range(1, 5);
  size_ = engine::Random::Range(0.5f, 1.0f);
  transform().SetLocalScale({size_, size_, size_});
  right_ = true;
}

void SwapFish::Update() {
  transform().Translate({(right_ ? 1 : -1) * static_cast<float>(speed_) * engine::Time::delta, 0, 0});
}

void SwapFish::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().layer() != engine::Layers::NameToLayer("Obstacle")) return;
  right_ = !right_;
  transform().SetLocalScale({right_ ? size_ : -size_, size_, 1});
}

void FishIncubator::Update() {
  // made_ counts releases, not living fish, so a destroyed one is not replaced.
  if (made_ >= num || fish.empty()) return;
  timer_ += engine::Time::delta;
  if (timer_ < interval_) return;
  // The max keeps the range from being empty; heights of 1 or less give dy = 0.
  const float dy = static_cast<float>(engine::Random::Range(0, std::max(1, height)));
  engine::Instantiate(fish, engine::Vec3{startPos.x, startPos.y + dy, 0}, 0, &gameObject());
  ++made_;
  timer_ = 0;
  interval_ = static_cast<float>(engine::Random::Range(1, 3));
}

void FishMove::Start() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({-speed, 0});
}

void FishMove::Update() {
  const engine::Vec3 p = transform().position();
  // StartX must lie right of endX, or the fish would be put back in every Update once it got
  // there.
  if (p.x <= endX) transform().SetPosition({StartX, p.y, p.z});
}

}  // namespace dino
