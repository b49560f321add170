/*
 * Picks and plays the creatures' clips, turning an empty name, a null creature or an absent audio
 * manager into silence and a null result.
 */
#include "dinosaurs/creature_sounds.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/time/time.hpp"

namespace dino {

const std::string& PickOne(const std::vector<std::string>& names) {
  // Being static, the empty name outlives the call that returns a reference to it.
  static const std::string kNone;
  if (names.empty()) return kNone;
  // This relies on the integer Range leaving out its upper bound: three names give index 0, 1 or
  // 2.
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

engine::AudioSource* PlayOn(engine::GameObject* creature, const std::string& clip, float volume, float pitch,
                            bool loop) {
  if (!creature || clip.empty()) return nullptr;
  return GameHelper::PlayClipOn(creature, clip, loop, volume, pitch);
}

engine::AudioSource* PlayShared(const std::string& clip, float volume) {
  MgrAudio* audio = App::GetAudio();
  if (!audio || clip.empty()) return nullptr;
  return audio->Play(clip, false, volume);
}

bool IsSounding(const engine::GameObject* creature) {
  const engine::AudioSource* own = creature ? creature->GetComponent<engine::AudioSource>() : nullptr;
  return own && own->isPlaying();
}

}  // namespace dino
