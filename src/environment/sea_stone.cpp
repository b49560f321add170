/*
 * Covers a stone that shatters and a group that holds a stone up until the player passes. Stone
 * shows itself with its collider off, then waits for a collision or a "Break" message; both end in
 * Break, which swaps the whole stone for its pieces and schedules its removal. RockGroup creates
 * its stone with physics switched off and switches it on from its trigger.
 */
#include "environment/sea_stone.hpp"

#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/time/time.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

void Stone::Awake() {
  anim_ = GetComponent<engine::ClipAnimator>();
  collider_ = GetComponent<engine::PolygonCollider2D>();
  // Any other collider serves when the stone has no polygon.
  if (!collider_) collider_ = GetComponent<engine::Collider2D>();
  body_ = GetComponent<engine::Rigidbody2D>();
  for (auto& c : childColliders) {
    engine::Collider2D* piece = c.get();
    if (!piece) continue;
    piece->SetEnabled(false);
    // A piece may be attached to the stone's own body. That body is left alone, or the whole stone
    // would stop simulating before it breaks.
    if (engine::Rigidbody2D* b = piece->attachedRigidbody(); b && b != body_.get()) b->SetSimulated(false);
  }
  OnMessage("Break", [this](const std::any&) { Break(); });
}

void Stone::Start() { StartRoutine(ShowRoutine()); }

engine::Routine Stone::ShowRoutine() {
  engine::ClipAnimator* a = anim_.get();
  if (!a) co_return;
  a->Play(kShow);
  const float length = a->ClipLength(kShow);
  // Without a clip length there is nothing to wait for, and the collider stays as it was.
  if (length <= 0) co_return;
  // It cannot be struck while it rises.
  if (engine::Collider2D* c = collider_.get()) c->SetEnabled(false);
  co_await engine::Seconds{length};
  // A "Break" message can arrive during the rise. Without the broken_ test the collider would come
  // back on a shattered stone.
  if (engine::Collider2D* c = collider_.get(); c && !broken_) c->SetEnabled(true);
}

void Stone::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other || broken_) return;
  const int layer = other->layer();
  bool counts = false;
  // Layers decide whether a contact counts at all; the tag below only decides whether the player
  // reacts and the hit sound is added.
  for (const char* name : {"Player", "Obstacle", "Ignore Player", "Enemy"})
    if (layer == engine::Layers::NameToLayer(name)) counts = true;
  if (!counts) return;
  // Stones that meet do not break each other.
  if (!other->GetComponent<Stone>()) Break();
  if (IsPlayerTag(other->tag(), true)) {
    if (LevelHub* hub = LevelHub::Current())
      if (PlayerController* p = hub->PlayerAs<PlayerController>()) p->ReactHit();
    GameHelper::PlayRandomClip(crackClips);
    GameHelper::PlayRandomClip(hitClips);
  } else {
    GameHelper::PlayRandomClip(crackClips);
  }
}

void Stone::Break() {
  // Collisions and messages can both lead here, so a repeat must not restart the clip or schedule
  // another removal.
  if (broken_) return;
  broken_ = true;
  // The whole stone leaves the physics before the pieces join it, so they do not collide with it.
  if (engine::Collider2D* c = collider_.get()) c->SetEnabled(false);
  if (engine::Rigidbody2D* b = body_.get()) b->SetSimulated(false);
  float length = 0;
  if (engine::ClipAnimator* a = anim_.get()) {
    a->Play(kBreak);
    length = a->ClipLength(kBreak);
  }
  for (auto& c : childColliders) {
    engine::Collider2D* piece = c.get();
    if (!piece) continue;
    piece->SetEnabled(true);
    if (engine::Rigidbody2D* pb = piece->attachedRigidbody()) pb->SetSimulated(true);
  }
  // The object stays for the length of the break clip; without an animator the delay is 0.
  engine::Destroy(&gameObject(), length);
}

void RockGroup::SpawnRock() {
  if (held_ || rock.empty()) return;
  const bool mirrored = engine::Random::Range(0, 2) == 0;
  engine::GameObject* made = engine::Instantiate(rock, transform().position(), 0, &gameObject());
  if (!made) {
    engine::Log::Warning(gameObject().name() + ": its rock could not be made; nothing falls here");
    return;
  }
  held_ = made->GetComponent<engine::Rigidbody2D>();
  // Keeps the stone hanging where it was made until the trigger lets it go.
  if (engine::Rigidbody2D* b = held_.get()) b->SetSimulated(false);
  if (mirrored) made->transform().SetLocalScale({-1, 1, 1});
}

void RockGroup::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Rigidbody2D* b = held_.get();
  if (!b || b->simulated() || !IsPlayerCollider(other, true)) return;
  b->SetSimulated(true);
  // Letting go of the handle makes later trigger calls return early, so the drop, its sound and
  // the timed removal happen once.
  held_ = nullptr;
  engine::Destroy(&gameObject(), kLifeAfterDrop);
  GameHelper::PlayRandomClip(escapeClips);
}

}  // namespace dino
