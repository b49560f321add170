/*
 * Runs a bed that catches the submarine, holds it and throws it out, together with the anemones
 * that react to it. Entering the bed's trigger takes control away, starts the sink and shrinks the
 * anemones; the stay callback counts the time and calls Throw. The end of the throw's tween gives
 * control back and turns on the anemones' own colliders, so from then on each of them answers
 * touches by itself.
 */
#include "environment/sea_anemone.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

/// The controller of the vehicle whose collider entered: a parent of it, or the level's player.
PlayerController* PlayerOf(engine::Collider2D& other) {
  if (auto* p = other.gameObject().GetComponentInParent<PlayerController>()) return p;
  LevelHub* hub = LevelHub::Current();
  return hub ? hub->PlayerAs<PlayerController>() : nullptr;
}

void PlayOneOf(const std::vector<std::string>& clips) {
  if (clips.empty()) return;
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  const int i = engine::Random::Range(0, static_cast<int>(clips.size()));
  audio->PlayMulti(clips[static_cast<std::size_t>(i)], 1, 1, false);
}

}  // namespace

// --- one anemone ---

void Anemone::Awake() {
  collider_ = GetComponent<engine::Collider2D>();
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Anemone::Start() {
  // Off until EnableTouch, so until then only the bed's calls to Shrink and Open move the anemone.
  if (engine::Collider2D* c = collider_.get()) c->SetEnabled(false);
}

bool Anemone::touchable() const {
  const engine::Collider2D* c = collider_.get();
  return c && c->enabled();
}

void Anemone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (touchable() && IsPlayerCollider(other)) Shrink();
}

void Anemone::OnTriggerExit2D(engine::Collider2D& other) {
  if (touchable() && IsPlayerCollider(other)) Open();
}

void Anemone::Shrink() {
  PlayOneOf(_ShrinkClips);
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    // The shrink plays once and shrink2 then loops, which keeps the anemone closed until Open
    // replaces the track.
    s->SetAnimation(0, shrink1, false);
    s->AddAnimation(0, shrink2, true);
  }
}

void Anemone::Open() {
  PlayOneOf(_OpenClips);
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, shrink3, false);
    s->AddAnimation(0, idle, true);
  }
}

void Anemone::EnableTouch() {
  if (engine::Collider2D* c = collider_.get()) c->SetEnabled(true);
}

// --- the bed ---

void SeaAnemone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_Thrown || !IsPlayerCollider(other)) return;
  PlayerController* player = PlayerOf(other);
  if (player) player->moveMode = false;
  engine::GameObject& caught = other.gameObject();
  // Stops the motion it came in with, which would otherwise go on alongside the sink.
  if (engine::Rigidbody2D* body = other.attachedRigidbody()) body->SetVelocity({0, 0});
  // Sinks from the present height: caught at y 10, it ends at 7.5 after one second.
  engine::tweens::MoveY(&caught, caught.transform().position().y - kSink, 1).SetClock(engine::TweenClock::Fixed);
  engine::tweens::Rotate(&caught, 0, 0.5f).SetClock(engine::TweenClock::Fixed);
  if (LevelHub* hub = LevelHub::Current())
    if (CameraController* camera = hub->CameraAs<CameraController>()) camera->SetOffset(0, 0);
  for (auto& a : anemones)
    if (Anemone* one = a.get()) one->Shrink();
}

void SeaAnemone::OnTriggerStay2D(engine::Collider2D& other) {
  if (_Thrown || !IsPlayerCollider(other)) return;
  // Counted over all stays: a submarine that slips out early keeps what it has spent inside.
  _StayTime += engine::Time::fixedDelta;
  // With a fixed step of 0.02 seconds, about 50 stay calls reach the limit of 1.
  if (_StayTime < kHoldTime) return;
  // Set before the throw starts, because stay calls go on while the submarine is still inside;
  // each of them now returns at the top.
  _Thrown = true;
  for (auto& a : anemones)
    if (Anemone* one = a.get()) one->Open();
  Throw(other.gameObject());
}

void SeaAnemone::Throw(engine::GameObject& thrown) {
  // The path begins where the submarine is now, so it does not jump to the first path object.
  // Empty handles are skipped.
  std::vector<engine::Vec3> points{thrown.transform().position()};
  for (auto& p : paths)
    if (engine::GameObject* o = p.get()) points.push_back(o->transform().position());
  if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_09_09");
  throwing_ = true;
  engine::tweens::Kill(&thrown);  // the sink ends where the throw begins
  // The tween ends about two seconds later, when the bed or the submarine may be gone; handles let
  // the callback check both.
  engine::Handle<SeaAnemone> self(this);
  engine::Handle<engine::GameObject> held(&thrown);
  engine::tweens::Path(&thrown, points, kThrowTime, {10, true})
      .SetEase(engine::Ease::OutCubic)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([self, held] {
        SeaAnemone* bed = self.get();
        if (!bed) return;
        bed->throwing_ = false;
        if (engine::GameObject* h = held.get())
          if (auto* p = h->GetComponentInParent<PlayerController>()) p->moveMode = true;
        // Touches are enabled only here, so the flight out of the bed does not set the anemones
        // off.
        for (auto& a : bed->anemones)
          if (Anemone* one = a.get()) one->EnableTouch();
      });
}

}  // namespace dino
