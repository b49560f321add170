/*
 * Sets stone pieces loose when the player runs into or leaves them. GenericStone keeps its pieces
 * out of the simulation from Start until the first hit by the player or a wheel, then pushes each
 * one and, if asked, starts a fade routine for it. StoneTable works on exit instead and only lifts
 * a constraint from its stones.
 */
#include "environment/stones.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "vehicles/car.hpp"
#include "vehicles/driver.hpp"

namespace dino {

namespace {

bool TagHasPlayer(const engine::GameObject& o) { return o.tag().find("Player") != std::string::npos; }

}  // namespace

void GenericStone::Start() {
  for (auto& piece : bodys)
    if (auto* b = piece.get()) b->SetSimulated(false);
}

void GenericStone::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (broken_ || !other) return;
  const bool wheel = other->layer() == engine::Layers::NameToLayer("Wheel");
  if (!TagHasPlayer(*other) && !wheel) return;
  broken_ = true;
  if (MgrAudio* audio = App::GetAudio(); audio && !breakSound.empty()) audio->Play(breakSound);
  Car* car = other->GetComponentInChildren<Car>();
  // A wheel may have no Car on or below it, so the object of the body that was hit is tried next.
  if (!car && collision.rigidbody) car = collision.rigidbody->gameObject().GetComponent<Car>();
  if (car)
    if (Driver* driver = car->GetDriver()) driver->PlayExcitedVoice();
  const engine::Vec3 at = transform().position();
  for (auto& piece : bodys) {
    engine::Rigidbody2D* b = piece.get();
    if (!b) continue;
    b->SetSimulated(true);
    // Each piece gets the full power to the right, while the vertical part follows its direction
    // from the stone's position. A piece at offset (3, 4) has length 5 and dy 0.8, so a power of
    // 10 gives (10, 8). At zero offset dy stays 0, which avoids a division by zero.
    engine::Vec3 d = b->transform().position() - at;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float dy = length > 0 ? d.y / length : 0;
    b->AddForce(engine::Vec2{1, dy} * static_cast<float>(power));
    if (disappear) StartRoutine(FadePiece(piece));
  }
  // As a trigger the stone no longer stops what hit it.
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetTrigger(true);
}

engine::Routine GenericStone::FadePiece(engine::Handle<engine::Rigidbody2D> piece) {
  // The piece may be destroyed during the wait, so its handle is resolved only afterwards. With
  // the 3 s fade a piece lasts about 5 s after the break.
  co_await engine::Seconds{2};
  engine::Rigidbody2D* b = piece.get();
  if (!b) co_return;
  engine::GameObject* object = &b->gameObject();
  engine::Handle<engine::GameObject> held(object);
  engine::SpriteRenderer* sprite = object->GetComponentInChildren<engine::SpriteRenderer>();
  if (!sprite) {
    engine::Destroy(object);
    co_return;
  }
  engine::tweens::Value(
      sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; },
      engine::Color{1, 1, 1, 0}, 3)
      .SetEase(engine::Ease::Linear)
      .OnComplete([held] {
        if (engine::GameObject* o = held.get()) engine::Destroy(o);
      });
}

void StoneTable::OnTriggerExit2D(engine::Collider2D& other) {
  if (!TagHasPlayer(other.gameObject())) return;
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  // Only the x bit is taken out of the full freeze, so the stones can slide sideways but neither
  // drop nor turn.
  for (auto& stone : stones)
    if (auto* b = stone.get()) b->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(engine::kFreezeAll & ~engine::kFreezePositionX));
}

}  // namespace dino
