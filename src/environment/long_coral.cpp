/*
 * Catches the submarine once, wraps the arms round it one at a time and frees it arm by arm.
 * OnTriggerStay2D does the catching and starts WrapRoutine, which hands the player over to the
 * hold and turns taps on only after the last arm. From then on OnCoralTap starts one
 * ReleaseRoutine per arm, and the last of them ends the hold. SetStruggle runs the shaking and the
 * hum meanwhile, sharing the hum's fade with the final release.
 */
#include "environment/long_coral.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

namespace {
constexpr float kReachTime = 0.6f;
constexpr float kReturnTime = 0.5f;
constexpr float kArmStep = 0.33f;
constexpr float kWrapSpeed = 4;

void PlayOnce(const std::string& clip) {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(clip, false, 1, 1);
}
CameraController* Cam() {
  LevelHub* hub = LevelHub::Current();
  return hub ? hub->CameraAs<CameraController>() : nullptr;
}
}  // namespace

const std::string& LongCoral::ClipFor(const std::vector<std::string>& list, int k) {
  static const std::string none;
  if (list.empty() || k < 0) return none;
  // With four clips, arm 5 wraps round to clip 1.
  return list[static_cast<std::size_t>(k) % list.size()];
}

void LongCoral::Awake() {
  OnMessage(kTapMessage, [this](const std::any&) { OnCoralTap(); });
}

void LongCoral::Start() {
  startPositions_.clear();
  // A missing tip still gets an entry, so that positions and points keep the same indices.
  for (auto& p : points) startPositions_.push_back(p ? p->transform().position() : engine::Vec3{});
  if (skeletons.size() != points.size())
    engine::Log::Warning(gameObject().name() + ": " + std::to_string(points.size()) + " arm tip(s) but " +
                         std::to_string(skeletons.size()) + " arm skeleton(s); the unmatched arms only move");
}

engine::TapRecognizer* LongCoral::Taps() { return GetComponent<engine::TapRecognizer>(); }

void LongCoral::OnTriggerStay2D(engine::Collider2D& other) {
  if (caught_ || !IsPlayerCollider(other)) return;
  const engine::Vec3 at = other.transform().position();
  // The trigger may reach further than dis, so the distance is tested again on each stay until the
  // submarine is near enough.
  if ((at - transform().position()).xy().Length() >= dis) return;
  LevelHub* hub = LevelHub::Current();
  PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr;
  Submarine* sub = player ? player->GetSubmarine() : nullptr;
  if (!sub || sub->inkPos.size() < 2 || !sub->inkPos[0] || !sub->inkPos[1]) {
    engine::Log::Warning(gameObject().name() + ": no submarine with two ink anchors to wrap; not catching");
    return;
  }
  // Set only after the anchors are known to exist; a failed check leaves the coral able to catch
  // later.
  caught_ = true;
  for (auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get())) collider->SetEnabled(false);
  player->StopControl();
  if (CameraController* cam = Cam()) cam->SetOffset(0, 0);
  const engine::Vec3 down{0, -3, 0};
  StartRoutine(WrapRoutine(sub->inkPos[0]->transform().position() + down, sub->inkPos[1]->transform().position() + down));
}

// Spreads the tips along the line from a to b, at 0, 0.33, 0.66 and 0.99 of it for four arms; a
// fifth is clamped to the end. Each arm takes one second, so four arms need four seconds before
// the hold begins.
engine::Routine LongCoral::WrapRoutine(engine::Vec3 a, engine::Vec3 b) {
  for (std::size_t k = 0; k < points.size(); ++k) {
    const float t = std::clamp(static_cast<float>(k) * kArmStep, 0.0f, 1.0f);
    if (engine::GameObject* tip = points[k].get())
      engine::tweens::Move(tip, a + (b - a) * t, kReachTime).SetEase(engine::Ease::InExpo);
    PlayOnce(ClipFor(catchClips, static_cast<int>(k)));
    co_await engine::Seconds{0.5f};
    // The wrap starts at 0.5 s, shortly before the tip's 0.6 s move is over. An arm without a
    // skeleton skips it but keeps the same timing.
    if (k < skeletons.size())
      if (engine::SkeletonAnimation* arm = skeletons[k].get()) {
        arm->timeScale = kWrapSpeed;
        arm->SetAnimation(0, attach, false);
      }
    co_await engine::Seconds{0.5f};
  }
  LevelHub* hub = LevelHub::Current();
  if (PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr) player->HoldByCoral(this);
  if (engine::TapRecognizer* taps = Taps()) taps->message = kTapMessage;
}

void LongCoral::OnCoralTap() {
  if (busy_) return;  // lost, not kept for later
  ++tapCount_;
  // The second tap frees arm 0, so four arms need five counted taps. Taps lost while busy are not
  // counted, so no arm is skipped.
  if (tapCount_ > 1) StartRoutine(ReleaseRoutine(tapCount_ - 2));
}

engine::Routine LongCoral::ReleaseRoutine(int k) {
  if (k >= static_cast<int>(points.size())) co_return;
  busy_ = true;
  const auto i = static_cast<std::size_t>(k);
  // The callback below holds a handle and a copy of the clip name, not the coral itself, so it
  // does not depend on the coral still existing when the move ends.
  engine::Handle<engine::SkeletonAnimation> arm(i < skeletons.size() ? skeletons[i].get() : nullptr);
  std::string rest = idle;
  auto settle = [arm, rest] {
    if (engine::SkeletonAnimation* s = arm.get()) {
      // Undoes the faster playback that WrapRoutine set for the wrap.
      s->timeScale = 1;
      s->SetAnimation(0, rest, true);
    }
  };
  if (engine::GameObject* tip = points[i].get())
    engine::tweens::Move(tip, startPositions_[i], kReturnTime).SetEase(engine::Ease::Linear).OnComplete(settle);
  else settle();
  PlayOnce(ClipFor(releaseClips, k));
  // As long as the tip's way back, so the next tap counts only once this arm is about home.
  co_await engine::Seconds{0.5f};
  busy_ = false;
  if (k != static_cast<int>(points.size()) - 1) co_return;
  // The last arm: the submarine is free, whatever the finger is doing. A finger still down never
  // lifts as a strain's end now, so the hum fades here as it would then.
  if (engine::ParticleSystem* p = ps.get()) p->Stop();
  if (CameraController* cam = Cam()) cam->Shake(false);
  FadeHum();
  if (LevelHub* hub = LevelHub::Current()) hub->SetStage(LevelStage::Exploration);
  if (engine::TapRecognizer* taps = Taps()) taps->message.clear();
  if (MgrAudio* audio = App::GetAudio()) audio->RemoveSoundLater("submarine_bug", 0, false);
}

void LongCoral::SetStruggle(bool struggling) {
  MgrAudio* audio = App::GetAudio();
  if (struggling) {
    if (engine::ParticleSystem* p = ps.get()) p->Play();
    if (CameraController* cam = Cam()) cam->Shake(true);
    // A fade still running from the last strain would keep pulling the volume down after it is
    // reset below.
    humFade_.Kill();
    // A hum still sounding from the last strain comes back at full volume.
    if (audio)
      if (engine::AudioSource* hum = audio->Play(kHum, true, 1, 1)) hum->volume = 1;
    return;
  }
  if (engine::ParticleSystem* p = ps.get()) p->Stop();
  if (CameraController* cam = Cam()) cam->Shake(false);
  FadeHum();
}

void LongCoral::FadeHum() {
  MgrAudio* audio = App::GetAudio();
  // The tween is kept so that a new strain can kill it.
  if (engine::AudioSource* hum = audio ? audio->GetSource(kHum) : nullptr) humFade_ = FadeVolume(hum, 0, 1);
}

}  // namespace dino
