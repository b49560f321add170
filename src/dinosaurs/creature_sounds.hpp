#pragma once
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace dino {

/// One name of the list, each with equal chance; "" for an empty list.
const std::string& PickOne(const std::vector<std::string>& names);
/// The clip on the creature's own source (not looping unless asked); nothing for an empty name.
engine::AudioSource* PlayOn(engine::GameObject* creature, const std::string& clip, float volume = 1, float pitch = 1,
                            bool loop = false);
/// The clip through the audio manager's source for its name; nothing for an empty name.
engine::AudioSource* PlayShared(const std::string& clip, float volume = 1);
/// Whether the creature's own source is sounding.
bool IsSounding(const engine::GameObject* creature);

}  // namespace dino
