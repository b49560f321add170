/*
 * Tips a pillar over and breaks it into pieces on contact. Start collects the bodies below it,
 * Topple sets the flag that lets Update turn it and lets the trigger handler act, and the first
 * player or Obstacle collider then ends the swing and releases the pieces.
 */
#include "environment/stone_pillar.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void StonePillar::Start() {
  pieces_.clear();
  for (engine::Rigidbody2D* piece : GetComponentsInChildren<engine::Rigidbody2D>(true)) pieces_.emplace_back(piece);
}

void StonePillar::Topple() {
  toppling_ = true;
  if (engine::ParticleSystem* b = bubble.get()) {
    b->Play();
    // The stop comes a second later, when the particle system may be gone, so the callback holds a
    // handle and looks it up again.
    engine::Handle<engine::ParticleSystem> h(b);
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(1, this, [h] {
        if (engine::ParticleSystem* p = h.get()) p->Stop();
      });
  }
  engine::tweens::Move(&gameObject(), transform().position() + engine::Vec3{-1, 0, 0}, 1);
  if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_08_03_peng", false, 1, 1);
}

void StonePillar::Update() {
  if (!toppling_) return;
  // The turn added in a frame grows with this time: at a speed of 0.5 it is 1 after 2 s and 2
  // after 4 s.
  elapsed_ += engine::Time::delta;
  // The swing speeds up as it falls.
  transform().SetRotation(transform().rotation() + speed * elapsed_);
}

void StonePillar::OnTriggerEnter2D(engine::Collider2D& other) {
  // Standing, it rests on the sea floor and the submarine swims by it: only a falling pillar bursts.
  if (!toppling_) return;
  const bool player = IsPlayerCollider(other);
  if (!player && other.gameObject().layer() != engine::Layers::NameToLayer("Obstacle")) return;
  if (player) {
    if (engine::Rigidbody2D* body = other.attachedRigidbody()) body->AddForce({-200, -200});
    engine::tweens::Rotate(&other.gameObject(), -15, 0.25f);
    if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_08_03_bang01", false, 1, 1);
  }
  // Clearing the flag stops the turning in Update and makes a further entry return early, so the
  // pieces are released once.
  toppling_ = false;
  broken_ = true;
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  for (auto& p : pieces_) {
    engine::Rigidbody2D* piece = p.get();
    if (!piece) continue;
    piece->SetSimulated(true);
    FadeSpriteOut(piece->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true), kFadeTime,
                  engine::Ease::InQuad);
    // The piece goes a second after its 5 s fade has ended.
    engine::Destroy(&piece->gameObject(), kPieceLife);
  }
}

}  // namespace dino
