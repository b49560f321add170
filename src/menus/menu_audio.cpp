#include "menus/menu_audio.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void FadeOutMenuSounds(std::initializer_list<const char*> names, float seconds) {
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  for (const char* name : names)
    if (auto* s = audio->FindSource(name); s && s->isPlaying())
      engine::tweens::Value(s, [s] { return s->volume; }, [s](float v) { s->volume = v; }, 0.0f, seconds);
}

}  // namespace dino
