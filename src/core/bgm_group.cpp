/*
 * Switches zone music by starting the new clip silent and running two volume fades side by side.
 * The source and its clip name are replaced together, so the next zone is compared with what is
 * playing.
 */
#include "core/bgm_group.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "level/sound_zones.hpp"

namespace dino {

void BgmGroup::EnterZone(ZoneBgm* zone) {
  if (!zone) return;
  // Ending both earlier fades first keeps them from writing volumes while the new ones run.
  fadeOutTween_.Complete();
  fadeInTween_.Complete();
  currentZone_ = zone;
  engine::AudioSource* current = source_.get();
  if (current && currentClip_ == zone->clip) {
    if (current->volume != zone->volume) FadeVolume(current, zone->volume, zone->fadeTime);
    return;
  }
  if (current) fadeOutTween_ = FadeVolume(current, 0, zone->fadeTime);  // keeps looping, silently
  MgrAudio* audio = App::GetAudio();
  engine::AudioSource* next = audio ? audio->PlaySound(zone->clip, true, 1, 1, nullptr, false) : nullptr;
  source_ = next;
  currentClip_ = next ? zone->clip : std::string();
  if (!next) return;
  next->volume = 0;
  fadeInTween_ = FadeVolume(next, zone->volume, zone->fadeTime);
}

void BgmGroup::FadeOut() {
  if (engine::AudioSource* s = source_.get()) FadeVolume(s, 0, 1);
}

}  // namespace dino
