#include "environment/falling_rocks.hpp"

#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/app.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

void FallingRocks::Start() {
  _Body = GetComponent<engine::Rigidbody2D>();
  for (auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get()); collider && !collider->isTrigger()) {
      _Collider = collider;
      break;
    }
  if (big) _Pieces = HoldPieces(gameObject(), _Body.get());
  // A rock dropped before its first frame is already on its way down.
  if (engine::Rigidbody2D* b = _Body.get(); b && !_Falling) b->SetConstraints(engine::kFreezeAll);
}

void FallingRocks::Drop() {
  if (_Falling) return;
  _Falling = true;
  GameHelper::PlayRandomClip(_CrackClips, 1, 1);
  if (!_Body) _Body = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* b = _Body.get()) b->SetConstraints(engine::kConstraintsNone);
}

void FallingRocks::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsPlayerCollider(other)) Drop();
}

void FallingRocks::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!_Falling || !other) return;
  if (!IsPlayerTag(other->tag(), false) && other->layer() != engine::Layers::NameToLayer("Obstacle")) return;
  Land(*other);
}

void FallingRocks::Land(engine::GameObject& other) {
  if (big) {
    for (auto& piece : _Pieces)
      if (engine::Rigidbody2D* p = piece.get()) p->SetSimulated(true);
    for (engine::SpriteRenderer* s : SpritesOf(gameObject())) FadeSpriteOut(s, kFadeTime, engine::Ease::InQuart);
    if (engine::Collider2D* c = _Collider.get()) c->SetEnabled(false);
    if (IsPlayerTag(other.tag(), true)) StartRoutine(KnockDownRoutine());
    if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti("submarine_hit04", 1, 1, false);
  } else {
    FadeSpriteOut(GetComponentInChildren<engine::SpriteRenderer>(true), kFadeTime, engine::Ease::InQuart);
    gameObject().SetLayer(engine::Layers::NameToLayer("Ignore Player"));
  }
  // Once is enough: a rock bouncing on the seabed must not put its end off again and again.
  if (!landed_) engine::Destroy(&gameObject(), kLife);
  landed_ = true;
}

engine::Routine FallingRocks::KnockDownRoutine() {
  LevelHub* hub = LevelHub::Current();
  PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr;
  if (!player) co_return;
  engine::Handle<PlayerController> keep(player);
  player->StopControl();
  player->ReactHit();
  if (Vehicle* v = player->GetVehicle()) {
    const float y = v->transform().position().y;
    if (y >= kKnockLimitY) engine::tweens::MoveY(&v->gameObject(), y - 1, 0.5f).SetClock(engine::TweenClock::Fixed);
  }
  co_await engine::Seconds{1};
  if (PlayerController* p = keep.get()) p->StartExploreControl();
}

}  // namespace dino
