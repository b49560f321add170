/*
 * Breaks a wooden structure when something tagged "Player" hits one of its parts, and plays knocks
 * for wheels. WoodInteraction finds its controller among its parents and passes the hit on. The
 * controller, which gathered its bodies, joint and parts in Awake, then frees the pieces, plays
 * the sounds and may start a fade routine for each piece.
 */
#include "environment/wood.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

void WoodController::Awake() {
  for (auto* body : GetComponentsInChildren<engine::Rigidbody2D>(true)) pieces_.emplace_back(body);
  joint_ = GetComponentInChildren<engine::Joint2D>(true);
  for (auto* part : GetComponentsInChildren<WoodInteraction>(true)) parts_.emplace_back(part);
}

void WoodController::BreakApart() {
  // The parts are switched off below, but two struck in the same step both report.
  if (broken_) return;
  broken_ = true;
  // Disabling the joint and clearing the constraints below together let the pieces move freely.
  if (engine::Joint2D* j = joint_.get()) j->SetEnabled(false);
  MgrAudio* audio = App::GetAudio();
  if (audio && !sound.empty()) audio->Play(sound);
  if (!nextSound.empty())
    if (MgrTool* tool = App::GetTool()) {
      // Copied into the callback, which runs after this function has returned and so can't refer
      // to its locals.
      std::string later = nextSound;
      tool->DelayCall(nextTime, this, [later] {
        if (MgrAudio* a = App::GetAudio()) a->Play(later);
      });
    }
  const int through = engine::Layers::NameToLayer("Ignore Player");
  for (const auto& handle : pieces_) {
    engine::Rigidbody2D* piece = handle.get();
    if (!piece) continue;
    piece->SetConstraints(engine::kConstraintsNone);
    // A negative index means the layer doesn't exist; the piece then keeps its own.
    if (needIgnore && through >= 0) piece->gameObject().SetLayer(through);
    if (needDestory) StartRoutine(FadeAndGo(handle));
  }
  for (const auto& part : parts_)
    if (WoodInteraction* p = part.get()) p->SetEnabled(false);
}

// Takes a handle and looks it up again after each wait, since the piece may be destroyed in
// between. A piece rests 5 seconds, fades for 5 if it has a sprite, and goes at about 10.
engine::Routine WoodController::FadeAndGo(engine::Handle<engine::Rigidbody2D> piece) {
  co_await engine::Seconds{5};
  engine::Rigidbody2D* body = piece.get();
  if (!body) co_return;
  if (auto* sprite = body->GetComponent<engine::SpriteRenderer>()) {
    // Resets the tint to white but keeps the current alpha, so the fade starts from there.
    sprite->color = {1, 1, 1, sprite->color.a};
    FadeSpriteOut(sprite, 5, engine::Ease::InQuad);
  }
  co_await engine::Seconds{5};
  if ((body = piece.get())) engine::Destroy(&body->gameObject());
}

void WoodInteraction::Awake() { controller_ = GetComponentInParent<WoodController>(); }

void WoodInteraction::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // BreakApart disables the parts, so this check drops later hits. The tag must be exactly
  // "Player" here.
  if (!enabled() || !collision.gameObject || collision.gameObject->tag() != "Player") return;
  if (WoodController* c = controller_.get()) c->BreakApart();
  auto* vehicle = collision.collider ? collision.collider->GetComponentInParent<Vehicle>() : nullptr;
  if (Driver* d = vehicle ? vehicle->GetDriver() : nullptr) d->PlayExcitedVoice();
}

void WoodCollision::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().layer() != engine::Layers::NameToLayer("Wheel")) return;
  if (MgrAudio* audio = App::GetAudio()) audio->PlayRandom(clips, false);
}

}  // namespace dino
