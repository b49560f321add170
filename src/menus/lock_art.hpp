#pragma once
#include "engine/object/game_object.hpp"

namespace dino {

/// The lock buttons' opening: the open picture grows and fades in over 0.3 s and then wobbles,
/// while the closed one shrinks and fades out.
void OpenLockArt(engine::GameObject* shut, engine::GameObject* open);
/// The visible lock picture swells while pressed and settles when released.
void PressLockArt(engine::GameObject* visible, bool down);

}  // namespace dino
