#pragma once
#include <string>

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

/// What a prop reaches of the level it stands in. The player's controller, null outside a level.
inline PlayerController* HubPlayer() {
  LevelHub* hub = LevelHub::Current();
  return hub ? hub->PlayerAs<PlayerController>() : nullptr;
}

/// A one-shot effect through the audio manager; nothing without one or without a clip.
inline void PlayOnce(const std::string& clip) {
  if (MgrAudio* audio = App::GetAudio(); audio && !clip.empty()) audio->Play(clip);
}

}  // namespace dino
