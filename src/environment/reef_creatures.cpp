/*
 * Lets reef decoration react to the player's collider through trigger callbacks, which set
 * animations, sounds or bubbles going. Crocodile and Pearl also listen to their skeleton's events,
 * so their sounds follow the animation; they store the handler number in Start and give it back in
 * OnDestroy. Crocodile and Eyeball remember the player's object and turn towards it on each
 * update, while Pearl uses a busy flag to space out its flashes.
 */
#include "environment/reef_creatures.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "engine/physics/collider2d.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

namespace {
void PlayOnce(const std::string& clip) {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(clip, false, 1, 1);
}
}  // namespace

// --- Crocodile ---

void Crocodile::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  // Read once, since Update moves this part and needs a fixed point to measure from.
  if (engine::GameObject* p = point.get()) home_ = p->transform().position();
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    engine::Handle<Crocodile> self(this);
    handler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
      if (Crocodile* c = self.get()) c->OnAnimationEvent(e);
    });
  }
}

void Crocodile::OnDestroy() {
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->RemoveEventHandler(handler_);
}

void Crocodile::OnAnimationEvent(const engine::AnimationEvent& e) {
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  if (e.name == "open") audio->PlayMulti(PickOne(openClips), 1, 1, false);
  else if (e.name == "close") audio->PlayMulti(PickOne(closeClips), 1, 1, false);
}

void Crocodile::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  // Not cleared on exit, so the part goes on following the submarine after it has left.
  target_ = &other.gameObject();
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, open, false);
}

void Crocodile::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    // The bite replaces the current animation at once and the closing is queued behind it.
    s->SetAnimation(0, bite, false);
    s->AddAnimation(0, close, false);
  }
}

void Crocodile::Update() {
  engine::GameObject* t = target_.get();
  engine::GameObject* p = point.get();
  if (!t || !p) return;
  // One unit from home towards the submarine; at home when there is no direction.
  const engine::Vec3 d = t->transform().position() - home_;
  const float length = d.xy().Length();
  // The offset has length one however far the target is: a distance of (3, 4) has length 5 and
  // gives (0.6, 0.8).
  p->transform().SetPosition(length > 1e-6f ? home_ + d * (1 / length) : home_);
}

// --- Eyeball ---

void Eyeball::FixedUpdate() {
  engine::SkeletonAnimation* s = skeleton.get();
  // Until a player is found the eye is set to its closed animation on each step; the step that
  // finds one closes it too and then goes on to aim.
  if (!target_) {
    if (engine::GameObject* player = engine::FindWithTag("Player")) target_ = player;
    if (s) s->SetAnimation(0, close, false);
    if (!target_) return;
  }
  const engine::Vec3 here = transform().position();
  // Points from the submarine to this object, so a submarine straight to the left gives 0 degrees
  // and one straight below gives 90.
  const engine::Vec2 away = (here - target_->transform().position()).xy();
  // At the same spot there is no direction, and the eyes keep their last rotation.
  if (away.SqrLength() > 1e-12f)
    for (auto& eye : eyes)
      if (engine::GameObject* e = eye.get()) e->transform().SetRotation(std::atan2(away.y, away.x) * engine::kRadToDeg);
  // The timer runs only while the wink animation is current, so closing the eye also ends the
  // repeated sound.
  if (!s || s->CurrentAnimationName(0) != wink) return;
  if (timer_ >= kWinkGap) {
    timer_ = 0;
    PlayOnce(kWinkClip);
  } else {
    timer_ += engine::Time::fixedDelta;
  }
}

void Eyeball::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  // A full timer makes the first step of the wink animation play the sound without waiting out the
  // gap.
  timer_ = kWinkGap;
  PlayOnce(kWinkClip);
  if (engine::SkeletonAnimation* s = skeleton.get()) {
    s->SetAnimation(0, open, false);
    s->AddAnimation(0, wink, true, 1);
  }
}

void Eyeball::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  if (engine::SkeletonAnimation* s = skeleton.get()) s->SetAnimation(0, close, false);
}

// --- Pearl ---

void Pearl::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  engine::SkeletonAnimation* s = skeleton_.get();
  if (!s) return;
  s->SetAnimation(0, idle, true);
  engine::Handle<Pearl> self(this);
  handler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
    if (Pearl* p = self.get()) p->OnAnimationEvent(e);
  });
}

void Pearl::OnDestroy() {
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->RemoveEventHandler(handler_);
}

void Pearl::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.name == "bling") PlayOnce("dt_zz_bling");
}

void Pearl::OnTriggerStay2D(engine::Collider2D& other) {
  // Called again and again while the submarine stays inside; busy_ lets one flash through per rest
  // of 4.4 s. The tag must be exactly "Player" here.
  if (busy_ || !IsPlayerCollider(other, true)) return;
  busy_ = true;
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, bling, false);
  engine::Handle<Pearl> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(kRest, this, [self] {
      if (Pearl* p = self.get()) p->busy_ = false;
    });
}

// --- Shipwrecks ---

void Shipwrecks::OnTriggerEnter2D(engine::Collider2D& other) {
  // The loose tag check accepts any tag that contains "Player", so "PlayerBody" would count as
  // well.
  if (!IsPlayerCollider(other)) return;
  if (engine::ParticleSystem* p = buble.get()) p->Play();
}

void Shipwrecks::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  if (engine::ParticleSystem* p = buble.get()) p->Stop();
}

}  // namespace dino
