/*
 * Flies a bubble forward and ends it once. Update ages it and moves it at a speed scaled by the
 * curve, while contact, old age and leaving the view all lead to BurstAndDestroy. That sets
 * burst_, which the update and both event handlers check first, so nothing moves or strikes after
 * the end.
 */
#include "dinosaurs/boss_bullet.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "core/level_hub.hpp"

namespace dino {

void BossBullet::Start() {
  PlayShared("sk_bubble_idle");
}

float BossBullet::SpeedFactor(float at) const {
  if (curve.empty()) return 1;
  if (at <= curve.front().x) return curve.front().y;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const engine::Vec2 a = curve[i - 1], b = curve[i];
    // Needs the keys in rising order of x. Between (0, 1) and (2, 3) an age of 0.5 gives 1 + 2 *
    // 0.5 / 2 = 1.5. The test on x keeps two keys at the same age from dividing by zero.
    if (at <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (at - a.x) / (b.x - a.x) : b.y;
  }
  return curve.back().y;
}

void BossBullet::Update() {
  if (burst_) return;
  const float dt = engine::Time::delta;
  age += dt;
  const engine::Vec2 ahead = transform().right() * (speed * SpeedFactor(age) * dt);
  transform().Translate({ahead.x, ahead.y, 0});
  if (age >= liftTime) BurstAndDestroy();
}

void BossBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (burst_) return;  // already struck this step: the vehicle's body and wheels count once
  engine::GameObject& hitObject = other.gameObject();
  if (hitObject.tag().find("Player") != std::string::npos) {
    // A bubble that may not strike passes through the vehicle and flies on.
    if (!canStrike) return;
    PlayShared("submarine_hit_bubble");
    if (LevelHub* g = Hub()) g->OnBossAttack(true);
    BurstAndDestroy();
    return;
  }
  if (hitObject.layer() == engine::Layers::NameToLayer("Enemy")) return;
  // A stone prop breaks on the message; anything else just stops the bubble.
  hitObject.SendMessage("Break");
  BurstAndDestroy();
}

void BossBullet::OnBecameInvisible() {
  if (!burst_) BurstAndDestroy();
}

void BossBullet::BurstAndDestroy() {
  burst_ = true;
  if (!baozha.empty()) {
    if (engine::GameObject* effect = engine::Instantiate(baozha, transform().position(), 0)) engine::Destroy(effect, 2.5f);
  }
  engine::Destroy(&gameObject());
}

}  // namespace dino
