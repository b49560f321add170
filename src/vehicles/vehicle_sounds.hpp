#pragma once
#include <string>
#include <vector>

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "engine/time/time.hpp"

namespace dino {

/// A pitch change of a source with the default ease; it dies with the source.
inline engine::Tween TweenPitch(engine::AudioSource* source, float to, float seconds) {
  return engine::tweens::To<float>(
      source, [source] { return source->pitch; }, [source](float p) { source->pitch = p; }, to, seconds);
}

/// One of the clips, chosen uniformly, played once.
inline engine::AudioSource* PlayOneOf(const std::vector<std::string>& clips, float pitch) {
  MgrAudio* audio = App::GetAudio();
  if (!audio || clips.empty()) return nullptr;
  const std::string& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  return audio->PlaySound(clip, false, 1, pitch, nullptr, false);
}

}  // namespace dino
