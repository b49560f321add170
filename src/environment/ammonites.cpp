/*
 * Two swimmers that share Show to keep the clip on track 0 in line with their state. The first
 * runs in Update, flips between swimming and resting on a random timer and wraps from right to
 * left. The second runs in FixedUpdate, moves only while isMove is set and destroys itself at
 * minX.
 */
#include "environment/ammonites.hpp"

#include "engine/time/time.hpp"

namespace dino {

namespace {
// Setting the name that already plays does not restart it.
void Show(engine::SkeletonAnimation* s, const std::string& name) {
  // Callers ask on every step, so without the name check the clip would be stuck at its first
  // frame.
  if (!s || name.empty() || s->CurrentAnimationName(0) == name) return;
  s->SetAnimation(0, name, s->loop);
}
}  // namespace

void Ammonites::Awake() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  switchTimer_ = engine::Random::Range(0.0f, 5.0f);
}

void Ammonites::Update() {
  const float dt = engine::Time::delta;
  if (swimming_) {
    Show(skeleton_.get(), move);
    const engine::Vec2 r = transform().right();
    // Moves along its own right axis, so a rotated one swims at a slant, though the wrap below
    // looks at x alone.
    transform().Translate(engine::Vec3{r.x, r.y, 0} * (speed * dt));
  } else {
    Show(skeleton_.get(), idle);
  }
  if (switchTimer_ > 0) {
    switchTimer_ -= dt;
  } else {
    switchTimer_ = engine::Random::Range(0.0f, 5.0f);
    swimming_ = !swimming_;
  }
  if (transform().position().x > right) transform().SetPosition({left, transform().position().y, 0});
}

void Ammonites2::Awake() {
  currentSpeed_ = speed;
  waveTimer_ = 0;
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Ammonites2::FixedUpdate() {
  const float dt = engine::Time::fixedDelta;
  if (isMove) {
    Show(skeleton_.get(), move);
    transform().Translate({-currentSpeed_ * dt, (rising_ ? 0.5f : -0.5f) * dt, 0});
  } else {
    Show(skeleton_.get(), idle);
  }
  if (transform().position().x <= static_cast<float>(minX)) {
    isMove = false;
    engine::Destroy(&gameObject());
    return;
  }
  // The wave timer runs even while isMove is false, so the first stretch may rise or sink.
  waveTimer_ += dt;
  if (waveTimer_ > 1) {
    waveTimer_ = 0;
    rising_ = !rising_;
    // The draw is -1, 0 or 1: a speed of 5 becomes 4.5, 5 or 5.5 for the next stretch.
    currentSpeed_ = speed + 0.5f * static_cast<float>(engine::Random::Range(-1, 2));
  }
}

}  // namespace dino
