/*
 * Drops a held stone when a player collider enters its trigger or Fall is called, and finishes it
 * off where it strikes. Start passes falling_ to HoldHangingStone, so a Fall that came earlier is
 * taken into account. Collisions with the player or the Obstacle layer go on to Land, which fades
 * or bursts the stone and schedules its removal.
 */
#include "environment/stalactite.hpp"

#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

void Stalactite::Start() {
  started_ = true;
  // A copy dropped before its first frame is already on its way down.
  HoldHangingStone(*this, big, falling_, body_, pieces_);
}

void Stalactite::Fall() {
  if (falling_) return;
  falling_ = true;
  // Fall may come before Start, when body_ is still empty, so the body is looked up here.
  if (!body_) body_ = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* b = body_.get()) b->SetConstraints(engine::kConstraintsNone);
  GameHelper::PlayRandomClip(escapeClips, volumn, pitch);
}

void Stalactite::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsPlayerCollider(other)) Fall();
}

void Stalactite::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  const bool player = IsPlayerTag(other->tag(), false);
  if (!player && other->layer() != engine::Layers::NameToLayer("Obstacle")) return;
  Land(collision);
}

void Stalactite::Land(const engine::Collision2D& collision) {
  const bool player = IsPlayerTag(collision.gameObject->tag(), false);
  if (big) {
    BurstHangingStone(gameObject(), pieces_, kFadeTime);
    if (collision.rigidbody) collision.rigidbody->AddForce({-power, 0});
    // A burst stone must not go on blocking, so its own colliders go off.
    for (auto& c : gameObject().components())
      if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get())) collider->SetEnabled(false);
    if (player)
      if (LevelHub* hub = LevelHub::Current())
        if (PlayerController* p = hub->PlayerAs<PlayerController>()) p->ReactHit();
  } else {
    FadeSpriteOut(GetComponentInChildren<engine::SpriteRenderer>(true), kFadeTime, engine::Ease::InQuart);
  }
  // Landed and faded, it goes: the battle drops one on every strike and they must not pile up.
  if (!landed_) engine::Destroy(&gameObject(), kLifeAfterLanding);
  // Land can run again on a later contact; the flag keeps the removal from being scheduled twice.
  // Its 6 s delay leaves the 5 s fade time to end.
  landed_ = true;
  GameHelper::PlayRandomClip(crackClips, volumn, pitch);
  gameObject().SetLayer(engine::Layers::NameToLayer("Ignore Player"));
}

}  // namespace dino
