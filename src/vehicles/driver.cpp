/*
 * Plays the driver's voice lines, picking a random clip from a list or a cheer by index. Each kind
 * of locked line has its own flag, so a line cannot overlap itself but can sound together with
 * another kind. The flag is released by a delayed call after the clip's length.
 */
#include "vehicles/driver.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/time/time.hpp"

namespace dino {

namespace {
// Pick returns a reference, so an empty list needs a string that outlives the call.
const std::string kNoClip;
const std::string& Pick(const std::vector<std::string>& clips) {
  if (clips.empty()) return kNoClip;
  return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}
}  // namespace

void Driver::Awake() { driver = GetComponent<engine::SkeletonAnimation>(); }

// The extra time keeps the lock beyond the clip: a hit line of 1.2 s with 0.5 extra blocks the
// next one for 1.7 s.
void Driver::PlayLocked(bool Driver::*lock, const std::string& clip, float extra) {
  if (this->*lock) return;
  this->*lock = true;
  MgrAudio* audio = App::GetAudio();
  engine::AudioSource* source = audio && !clip.empty() ? audio->PlayEffect(clip, 0.9f) : nullptr;
  MgrTool* tool = App::GetTool();
  if (!source || !tool) {
    // Nothing is playing or nothing could release the lock later, so it is opened at once.
    this->*lock = false;
    return;
  }
  engine::Handle<Driver> self(this);
  tool->DelayCall(source->clipLength() + extra, [self, lock] {
    if (Driver* d = self.get()) d->*lock = false;
  });
}

void Driver::PlayFrightenVoice() { PlayLocked(&Driver::frightenPlaying, Pick(frightenAudios), 0); }
void Driver::PlayFocusVoice() { PlayLocked(&Driver::focusPlaying, Pick(focusAudios), 0); }
void Driver::PlayCheerVoice(int index) {
  // An index outside the list plays nothing instead of reading past its end.
  bool inRange = index >= 0 && index < static_cast<int>(cheerAudios.size());
  PlayLocked(&Driver::cheerPlaying, inRange ? cheerAudios[static_cast<std::size_t>(index)] : kNoClip, 0);
}
void Driver::PlayHitVoice() { PlayLocked(&Driver::hitPlaying, Pick(hitAudios), 0.5f); }
void Driver::PlayExcitedVoice() { PlayLocked(&Driver::excitedPlaying, Pick(boy ? boyExcitedLines : girlExcitedLines), 0); }

// Takes no lock, so these lines can overlap.
void Driver::PlayRandomVoice(const std::vector<std::string>& clips) {
  const std::string& clip = Pick(clips);
  if (MgrAudio* audio = App::GetAudio(); audio && !clip.empty()) audio->PlaySound(clip, false, 1, 1, nullptr, false);
}

}  // namespace dino
