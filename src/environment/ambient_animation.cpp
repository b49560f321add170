/*
 * Small scenery behaviours: blinking, random sounds and sizes, retimed and tinted skeletons,
 * leaves that follow the vehicle, and removal past a line. Those with a skeleton look it up once
 * in Start and test the handle before each use.
 */
#include "environment/ambient_animation.hpp"

#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"

namespace dino {

void BlinkEyes::Start() { skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true); }

void BlinkEyes::Update() {
  engine::SkeletonAnimation* s = skeleton_.get();
  // The flag keeps Update from starting a second Blink while one is waiting.
  if (!s || blinking_) return;
  const std::string& now = s->CurrentAnimationName(0);
  if (now == idle || now == run) StartRoutine(Blink());
}

engine::Routine BlinkEyes::Blink() {
  blinking_ = true;
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(1, wink, false);
  co_await engine::Seconds{2};
  // The handle is read again because the skeleton may have gone during the wait.
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->ClearTrack(1);
  blinking_ = false;
}

void RandomLoop::SetClips(std::vector<std::string> clips) {
  randomStr = std::move(clips);
  // The old loop must end before an empty list is left in place, since it picks an index from the
  // list's size.
  if (loop_) StopRoutine(loop_);
  loop_ = randomStr.empty() ? engine::RoutineHandle{} : StartRoutine(Loop());
}

engine::Routine RandomLoop::Loop() {
  for (;;) {
    const std::string& clip = randomStr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(randomStr.size())))];
    engine::AudioSource* source = GameHelper::PlayClipOn(&gameObject(), clip);
    // A missing clip gives no source: the pause alone keeps the loop from spinning.
    if (source) co_await engine::Seconds{source->clipLength()};
    co_await engine::Seconds{engine::Random::Range(1.0f, 1.5f)};
  }
}

void RandomScale::Awake() {
  // One factor for all three axes keeps the object's proportions.
  const float k = engine::Random::Range(min, max);
  engine::Vec3 s = transform().localScale();
  transform().SetLocalScale({s.x * k, s.y * k, s.z * k});
}

void RandomTimeScale::Start() {
  skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (engine::SkeletonAnimation* s = skeleton.get()) s->timeScale = timeScale;
}

void PlantsColor::Start() {
  // The base Start must run first, as it fills skeleton.
  RandomTimeScale::Start();
  if (engine::SkeletonAnimation* s = skeleton.get()) s->tint = color;
}

void FallenLeaves::FixedUpdate() {
  auto* leaves = GetComponent<engine::ParticleSystem>();
  LevelHub* hub = LevelHub::Current();
  if (!leaves || !hub || !leaves->isPlaying()) return;
  transform().SetPosition(hub->GetVehiclePosition());
}

void DestoryByDistance::Update() {
  const float x = transform().position().x;
  const float line = static_cast<float>(xAxis);
  // The line itself counts: with xAxis 50, an object at exactly 50 is destroyed for either
  // direction.
  if (right ? x >= line : x <= line) engine::Destroy(&gameObject());
}

}  // namespace dino
