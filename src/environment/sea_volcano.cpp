/*
 * Stages an eruption around the player. Entering the trigger stops control, remembers the object
 * that entered, starts the eruption animation and sets the CrossShow stage. The animation's events
 * then drive the beats, which alternate between big and small through bigBeat_, while leaving the
 * trigger is confirmed one physics step later before the stage returns to Exploration.
 */
#include "environment/sea_volcano.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/level_reach.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

namespace {

void SetStage(LevelStage s) {
  if (LevelHub* hub = LevelHub::Current()) hub->SetStage(s);
}

void Smoke(std::vector<engine::Handle<engine::ParticleSystem>>& systems) {
  for (auto& h : systems)
    if (engine::ParticleSystem* p = h.get()) {
      p->emissionRate = Volcano::kSmokeRate;
      p->Play();
    }
}

void PlayBurst(engine::Handle<engine::ParticleSystem>& h) {
  if (engine::ParticleSystem* p = h.get()) p->Play();
}

}  // namespace

void Volcano::Start() {
  engine::SkeletonAnimation* s = skeleton.get();
  if (!s) return;
  engine::Handle<Volcano> self(this);
  // The handler holds a handle, not this, because the skeleton can outlive the volcano.
  eventHandler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
    if (Volcano* v = self.get()) v->OnAnimationEvent(e);
  });
  // The handler number belongs to this skeleton. Since the skeleton field is public and may be
  // changed later, OnDestroy removes the handler from the one kept here.
  eventSource_ = s;
}

void Volcano::OnDestroy() {
  if (engine::SkeletonAnimation* s = eventSource_.get()) s->RemoveEventHandler(eventHandler_);
}

void Volcano::OnTriggerEnter2D(engine::Collider2D& other) {
  if (triggered_ || !IsPlayerCollider(other)) return;
  if (PlayerController* p = HubPlayer()) p->StopControl();
  // BigBeat later carries this object to the end point.
  entered_ = &other.gameObject();
  triggered_ = true;
  if (engine::SkeletonAnimation* s = skeleton.get()) {
    // The eruption plays once and idle follows in a loop.
    s->SetAnimation(0, eruption, false);
    s->AddAnimation(0, idle, true);
  }
  SetStage(LevelStage::CrossShow);
}

void Volcano::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  StartRoutine(ConfirmLeaving(engine::Handle<engine::Collider2D>(&other)));
}

engine::Routine Volcano::ConfirmLeaving(engine::Handle<engine::Collider2D> vehicle) {
  // Freezing the vehicle's body (its control stopped) ends its contacts and begins them again in the
  // same step, where it is: only a vehicle that no longer touches the trigger a step later has left.
  co_await engine::FixedStep{};
  const engine::Collider2D* own = GetComponent<engine::Collider2D>();
  const engine::Collider2D* other = vehicle.get();
  // Still touching means the exit was not a real one, so the stage stays. If either collider is
  // gone, the vehicle counts as having left.
  if (own && other && own->IsTouching(*other)) co_return;
  SetStage(LevelStage::Exploration);
}

void Volcano::OnAnimationEvent(const engine::AnimationEvent& e) {
  // Other events of the animation are ignored and do not advance the alternation.
  if (e.name.find("action") == std::string::npos) return;
  // bigBeat_ starts true and each beat flips it, so three matching events give big, small, big.
  if (bigBeat_) BigBeat();
  else SmallBeat();
  if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_9_17");
}

void Volcano::BigBeat() {
  PlayBurst(bigParticle);
  Smoke(bigSmoke);
  bigBeat_ = false;
  engine::GameObject* carried = entered_.get();
  engine::GameObject* to = end.get();
  // Without an end point, or once the entered object is gone, the beat still shows its burst and
  // smoke but carries nothing.
  if (carried && to)
    engine::tweens::Move(carried, to->transform().position(), kCarryTime)
        .SetEase(engine::Ease::InOutSine)
        .SetClock(engine::TweenClock::Fixed);
}

void Volcano::SmallBeat() {
  PlayBurst(smallParticle);
  PlayBurst(thickSmoke);
  Smoke(smallSmoke);
  bigBeat_ = true;
  PlayerController* player = HubPlayer();
  if (Submarine* sub = player ? player->GetSubmarine() : nullptr) sub->Frighten();
  // The flag is added to the constraints already set, so a frozen axis stays frozen. The cast
  // turns the integer result of the | back into the enum.
  if (engine::Rigidbody2D* body = player ? player->GetBody() : nullptr)
    body->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(body->constraints() | engine::kFreezeRotation));
}

}  // namespace dino
