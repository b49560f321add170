#include "level/bgm_group.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/sound_names.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "level/sound_zones.hpp"

namespace dino {

void BgmGroup::Awake() {
  zones_.clear();
  for (ZoneBgm* z : GetComponentsInChildren<ZoneBgm>()) zones_.emplace_back(z);
}

void BgmGroup::StartMusic() {
  ZoneBgm* first = zones_.empty() ? nullptr : zones_.front().get();
  if (!first) {
    engine::Log::Warning("BgmGroup '" + gameObject().name() + "' has no ZoneBgm: no zone music");
    return;
  }
  EnterZone(first);
  // Our mixer has no reverb zones for the game-play bed to bypass.
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(SoundNames::bgm_game_play, true, 0.8f, 1, nullptr, false);
}

void BgmGroup::EnterZone(ZoneBgm* zone) {
  if (!zone) return;
  fadeOutTween_.Complete();
  fadeInTween_.Complete();
  currentZone_ = zone;
  MgrAudio* audio = App::GetAudio();
  engine::AudioSource* current = source_.get();
  if (current && audio && audio->FindSource(zone->clip) == current) {
    // The same music goes on without a break; at most its volume changes.
    if (zone->volume != current->volume) FadeVolume(current, zone->volume, zone->fadeTime);
    return;
  }
  if (current) fadeOutTween_ = FadeVolume(current, 0, zone->fadeTime);  // keeps looping, silently
  engine::AudioSource* next = audio ? audio->PlaySound(zone->clip, true, 1, 1, nullptr, false) : nullptr;
  source_ = next;
  if (!next) return;  // a missing clip (logged by MgrAudio): the old music fades and nothing new plays
  next->volume = 0;
  fadeInTween_ = FadeVolume(next, zone->volume, zone->fadeTime);
}

void BgmGroup::FadeOut() { FadeTo(0, 1); }

void BgmGroup::FadeBack(float duration) {
  if (ZoneBgm* zone = currentZone_.get()) FadeTo(zone->volume, duration);
}

void BgmGroup::FadeTo(float volume, float duration) {
  if (engine::AudioSource* s = source_.get()) FadeVolume(s, volume, duration);
}

}  // namespace dino
