/*
 * Holds the shared state of a group that can scatter, attach to an object or let it go. The three
 * calls set startUp, gather and the timer, and Update ends a timed phase by clearing startUp.
 * Attach also caps the submarine's speed to the right and schedules sounds, which Release undoes
 * and fades out.
 */
#include "environment/group_controller.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/time/time.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

namespace {
constexpr const char* kNoise = "vo_07_suckfishnoise01";
}

void GroupController::Update() {
  // After Scatter(3, from) the timer climbs from 0 and startUp falls once it reaches 3. A negative
  // timer is not advanced at all.
  if (duration_ <= timer_) startUp = false;
  else if (timer_ >= 0) timer_ += engine::Time::delta;
}

void GroupController::Scatter(float duration, engine::GameObject* from) {
  target = from;
  duration_ = duration;
  timer_ = 0;
  startUp = true;
  gather = false;
}

void GroupController::Attach(engine::GameObject* to) {
  target = to;
  // Minus one stops the clock, so the attachment has no time limit and lasts until Scatter or
  // Release.
  timer_ = -1;
  startUp = true;
  gather = true;
  // Left empty when the object is no submarine; Release then has no speed to restore.
  submarine_ = to ? to->GetComponent<Submarine>() : nullptr;
  if (Submarine* sub = submarine_.get()) sub->rightMaxSpeed = maxSpeed;
  if (MgrTool* tool = App::GetTool()) {
    tool->DelayCall(0.4f, this, [] {
      if (MgrAudio* audio = App::GetAudio()) audio->PlayEffect("dt_07_suckfish01", 0.8f);
    });
    tool->DelayCall(1, this, [] {
      // Started under the name kNoise, by which Release finds the source again.
      if (MgrAudio* audio = App::GetAudio()) audio->Play(kNoise, true, 0.8f);
    });
  }
}

void GroupController::Release() {
  // The cap is lifted from the submarine's own maxSpeed, not from a saved value, so another change
  // to rightMaxSpeed made in the meantime is overwritten.
  if (Submarine* sub = submarine_.get()) sub->rightMaxSpeed = sub->maxSpeed;
  duration_ = kFleeTime;
  timer_ = 0;
  startUp = true;
  gather = false;
  simulated = false;
  MgrAudio* audio = App::GetAudio();
  // The state is already reset by now, so the group flees even without audio.
  if (!audio) return;
  if (engine::AudioSource* done = audio->PlayEffect("dt_07_suckfishdone01", 0.8f)) FadeVolume(done, 0, 1.475f);
  if (engine::AudioSource* noise = audio->GetSource(kNoise))
    FadeVolume(noise, 0, 0.5f).OnComplete([] {
      // The sound is removed only after its half-second fade, and the manager is fetched again
      // because it may be gone by then.
      if (MgrAudio* a = App::GetAudio()) a->RemoveSoundLater(kNoise, 0, false);
    });
}

}  // namespace dino
