#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

/// A volume fade of a source with the default ease; it dies with the source.
inline engine::Tween FadeVolume(engine::AudioSource* source, float to, float seconds) {
  return engine::tweens::To<float>(
      source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, to, seconds);
}

}  // namespace dino
