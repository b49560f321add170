/*
 * Drives shoal fish that patrol a rectangle and shy away from the player. LateUpdate calls
 * SwimStep, which moves and turns the fish sideways and then leaves the height to the virtual
 * VerticalStep, where FlyingFish adds its leaps. The trigger callbacks steer both through speed_
 * and vertical_. RedFishIncubator creates the copies and gives them their rectangle.
 */
#include "environment/red_fish.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void RedFish::Awake() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (auto* r = GetComponentInChildren<engine::Renderer>(true)) r->sortingOrder = orderLayer;
}

void RedFish::Start() {
  // Applied again because orderLayer may have been changed since Awake, as the incubator does for
  // its copies.
  if (auto* r = GetComponentInChildren<engine::Renderer>(true)) r->sortingOrder = orderLayer;
  home_ = transform().position().y;
  moveSpeed = engine::Random::Range(3, moveSpeed + 3);
  speed_ = moveSpeed;
  right_ = transform().localScale().x > 0;
  base_ = std::fabs(transform().localScale().x);
  // Each fish shifts its own turning points by up to 10 units, so a shoal does not turn in one
  // line.
  rightup.x = engine::Random::Range(rightup.x - 10, rightup.x + 10);
  leftdown.x = engine::Random::Range(leftdown.x - 10, leftdown.x + 10);
}

// With the camera, which follows in the late update, so the fish does not jitter against it.
void RedFish::LateUpdate() { SwimStep(engine::Time::delta); }

void RedFish::SwimStep(float t) {
  transform().Translate({(right_ ? 1 : -1) * static_cast<float>(speed_) * t, 0, 0});
  const float x = transform().position().x;
  if (x >= rightup.x) {
    right_ = false;
    transform().SetLocalScale({-base_, base_, 1});
  } else if (x <= leftdown.x) {
    right_ = true;
    transform().SetLocalScale({base_, base_, base_});
  }
  VerticalStep(t);
}

void RedFish::VerticalStep(float t) {
  const float y = transform().position().y;
  // Fleeing moves 1 unit per second up to the rectangle's edge. A calm fish closes half of its
  // remaining distance to home_ per second: 4 units away with t at 0.02, it moves 0.04.
  if (vertical_ == 1 && y < rightup.y) transform().Translate({0, t, 0});
  else if (vertical_ == -1 && y > leftdown.y) transform().Translate({0, -t, 0});
  else if (vertical_ == 0) transform().Translate({0, (home_ - y) * t * 0.5f, 0});
}

void RedFish::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  ++calmCall_;  // cancels any calm-down on its way
  if (!skeleton_) skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->timeScale = static_cast<float>(frightenedSpeed_);
  // Doubles only from the calm speed: 4 becomes 8, and a new fright before the calm-down leaves it
  // at 8, so one halving restores 4.
  if (moveSpeed >= speed_) speed_ *= 2;
  vertical_ = transform().position().y > other.transform().position().y ? 1 : -1;
}

void RedFish::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  MgrTool* tool = App::GetTool();
  if (!tool) return CalmDown();
  // A fright during the delay raises calmCall_, so the number kept here no longer matches and that
  // calm-down is dropped.
  const unsigned call = calmCall_;
  engine::Handle<RedFish> self(this);
  tool->DelayCall(kCalmDelay, this, [self, call] {
    if (RedFish* fish = self.get(); fish && fish->calmCall_ == call) fish->CalmDown();
  });
}

void RedFish::CalmDown() {
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->timeScale = 1;
  vertical_ = 0;
  speed_ /= 2;
}

void FlyingFish::VerticalStep(float t) {
  // Keeps the animation at normal rate in a fright, as OnTriggerEnter2D uses this value for the
  // time scale.
  frightenedSpeed_ = 1;
  RedFish::VerticalStep(t);
  // Time counts only within one unit of the top or above; lower down the timer pauses and keeps
  // its value.
  if (transform().position().y < rightup.y - 1) return;
  timer_ += engine::Time::delta;
  if (timer_ < interval_) return;
  timer_ = 0;
  interval_ = static_cast<float>(engine::Random::Range(2, 6));
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, jump, false);
    s->AddAnimation(0, swim, true);
  }
}

void RedFishIncubator::Start() {
  if (fish.empty()) return;
  for (int i = 0; i < num; ++i) {
    const engine::Vec3 at{engine::Random::Range(leftdown.x, rightup.x), engine::Random::Range(leftdown.y, rightup.y), 0};
    engine::GameObject* copy = engine::Instantiate(fish, at, 0, &gameObject());
    RedFish* red = copy ? copy->GetComponent<RedFish>() : nullptr;
    if (!red) continue;
    red->orderLayer = engine::Random::Range(0, 2) == 0 ? 0 : 15;
    if (auto* r = copy->GetComponentInChildren<engine::Renderer>(true)) r->sortingOrder = red->orderLayer;
    // Start shifts the x bounds at random, so the rectangle has to be in place before it runs on
    // the copy.
    red->rightup = rightup;
    red->leftdown = leftdown;
  }
}

}  // namespace dino
