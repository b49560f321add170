/*
 * Releases a hanging rock and plays out its impact. Drop, called by the trigger or from outside,
 * sets falling_ and frees the body; contacts count only after that. Hit then either bursts a big
 * rock or fades a small one, and schedules the object's removal. A big rock that strikes the
 * submarine also runs a routine that takes the player's control away for a second.
 */
#include "environment/falling_rocks.hpp"

#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/app.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

namespace {
constexpr float kLowestKnock = -7.5f;  // below this the submarine is not pushed further down
}  // namespace

void FallingRocks::Start() {
  // Dropped before its first frame, it is already on its way down.
  HoldHangingStone(*this, big, falling_, body_, pieces_);
}

void FallingRocks::Drop() {
  // The trigger and a script may both ask for the drop; only the first request plays a crack and
  // frees the body.
  if (falling_) return;
  falling_ = true;
  GameHelper::PlayRandomClip(crackClips, 1, 1);
  // A drop made before Start finds body_ still empty, so the body is looked up here.
  if (!body_) body_ = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* b = body_.get()) b->SetConstraints(engine::kConstraintsNone);
}

void FallingRocks::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsPlayerCollider(other)) Drop();
}

void FallingRocks::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!falling_ || !collision.gameObject) return;  // one never dropped lies where it is
  // This is the wider tag test; Hit repeats it with true to single out the submarine.
  const bool player = IsPlayerTag(collision.gameObject->tag(), false);
  if (!player && collision.gameObject->layer() != engine::Layers::NameToLayer("Obstacle")) return;
  Hit(collision);
}

void FallingRocks::Hit(const engine::Collision2D& collision) {
  if (big) {
    BurstHangingStone(gameObject(), pieces_, kFadeTime);
    // With its collider off, the burst rock cannot strike again while its pieces fade.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // Only the submarine itself is knocked down, not whatever else carries its tag.
    if (IsPlayerTag(collision.gameObject->tag(), true)) StartRoutine(KnockDownRoutine());
    if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti("submarine_hit04", 1, 1, false);
  } else {
    FadeSpriteOut(GetComponentInChildren<engine::SpriteRenderer>(true), kFadeTime, engine::Ease::InQuart);
    gameObject().SetLayer(engine::Layers::NameToLayer("Ignore Player"));
  }
  // A rock can touch several things, but its removal is timed from the first contact: 9 seconds,
  // which leaves room for the 8-second fade.
  if (!hit_) engine::Destroy(&gameObject(), kLifeAfterContact);
  hit_ = true;
}

engine::Routine FallingRocks::KnockDownRoutine() {
  LevelHub* hub = LevelHub::Current();
  PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr;
  // Without a player nothing has been stopped yet, so there is nothing to restore.
  if (!player) co_return;
  player->StopControl();
  player->ReactHit();
  if (Submarine* sub = player->GetSubmarine()) {
    const float y = sub->transform().position().y;
    // The push is one unit over half a second: from y -7 down to -8, while at -7.6 the submarine
    // keeps its depth.
    if (y >= kLowestKnock) engine::tweens::MoveY(&sub->gameObject(), y - 1, 0.5f).SetClock(engine::TweenClock::Fixed);
  }
  co_await engine::Seconds{1};
  // The level may have changed during the wait, so the hub and player are fetched afresh instead
  // of using the earlier pointers.
  hub = LevelHub::Current();
  if (PlayerController* again = hub ? hub->PlayerAs<PlayerController>() : nullptr) again->StartExploreControl();
}

}  // namespace dino
