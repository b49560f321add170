/*
 * Fades out those of the named sounds that are playing; unknown names and a missing audio manager
 * are passed over.
 */
#include "menus/menu_audio.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"

namespace dino {

void FadeOutMenuSounds(std::initializer_list<const char*> names, float seconds) {
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  for (const char* name : names)
    if (auto* s = audio->FindSource(name); s && s->isPlaying())
      FadeVolume(s, 0, seconds);
}

}  // namespace dino
