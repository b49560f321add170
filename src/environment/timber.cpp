/*
 * Makes a trunk and a branch give way when a collider with "Player" in its tag enters their
 * triggers. Trunk turns off its edge and joint and resets the speed of the body that entered;
 * Branch is frozen from Start until its trigger frees it, then reacts in its collision handler.
 */
#include "environment/timber.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {

bool TagHasPlayer(const engine::GameObject& o) { return o.tag().find("Player") != std::string::npos; }

PlayerController* ThePlayer() {
  LevelHub* g = LevelHub::Current();
  return g ? g->PlayerAs<PlayerController>() : nullptr;
}

}  // namespace

void Trunk::Start() { joint_ = GetComponentInChildren<engine::Joint2D>(true); }

void Trunk::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagHasPlayer(other.gameObject())) return;
  if (engine::Collider2D* e = edge.get()) e->SetEnabled(false);
  if (engine::Joint2D* j = joint_.get()) j->SetEnabled(false);
  PlayerController* player = ThePlayer();
  if (player) player->FrightenDriver();
  Vehicle* vehicle = player ? player->GetVehicle() : nullptr;
  if (engine::Rigidbody2D* body = other.attachedRigidbody(); body && vehicle) {
    const engine::Vec2 v = body->velocity();
    const float length = v.Length();
    // The direction is kept and the speed becomes maxSpeed minus slowSpeed, whatever it was
    // before. With 12 and 2.5 the result is 9.5, so a velocity of (3, 4), length 5, becomes (5.7,
    // 7.6). A body at rest has no direction and is left alone.
    if (length > 0) body->SetVelocity(v * ((vehicle->maxSpeed - slowSpeed) / length));
  }
  if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_04_12");
}

void Branch::Start() {
  body_ = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* b = body_.get()) b->SetConstraints(engine::kFreezeAll);
}

void Branch::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagHasPlayer(other.gameObject())) return;
  if (engine::Rigidbody2D* b = body_.get()) b->SetConstraints(engine::kConstraintsNone);
}

void Branch::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const int through = engine::Layers::NameToLayer("Ignore Player");
  // This comes before the tag check, so contact with anything, the ground included, changes the
  // layer.
  if (through >= 0) gameObject().SetLayer(through);
  // The tag must match exactly here, while the trigger also accepts longer tags that contain
  // "Player".
  if (!collision.gameObject || collision.gameObject->tag() != "Player") return;
  if (MgrAudio* audio = App::GetAudio()) audio->PlayEffect("dt_04_03", 0.8f);
  if (PlayerController* player = ThePlayer()) player->ReactHit();
}

}  // namespace dino
