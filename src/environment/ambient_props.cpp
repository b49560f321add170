/*
 * Both props drive track 0 of a skeleton looked up below them: one plays a clip once per call, the
 * other loops a clip from Start and turns its events into sounds.
 */
#include "environment/ambient_props.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/sound_names.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/time/time.hpp"

namespace dino {

void BeAttacked::PlayHit() {
  if (auto* skeleton = GetComponentInChildren<engine::SkeletonAnimation>()) skeleton->SetAnimation(0, anim, false);
}

void Pterosaurs::Start() {
  auto* skeleton = GetComponentInChildren<engine::SkeletonAnimation>();
  if (!skeleton) return;
  // The loop begins at trackTime instead of the clip's first frame.
  if (engine::TrackEntry* entry = skeleton->SetAnimation(0, flyLoop, true)) entry->time = trackTime;
  eventHandler_ = skeleton->OnEvent([](const engine::AnimationEvent& e) {
    if (e.name != "up") return;
    static const char* const kWings[] = {SoundNames::ptero_big_wing1, SoundNames::ptero_big_wing2,
                                         SoundNames::ptero_big_wing3};
    // Integer Range leaves out its upper bound, so 0 to 2 index kWings.
    if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(kWings[engine::Random::Range(0, 3)], 0.8f, 1, false);
  });
}

}  // namespace dino
