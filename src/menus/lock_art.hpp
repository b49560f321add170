#pragma once
#include <functional>

#include "engine/object/game_object.hpp"

namespace dino {

/// The lock buttons' opening: the open picture grows and fades in over 0.3 s and then wobbles,
/// while the closed one shrinks and fades out.
void OpenLockArt(engine::GameObject* shut, engine::GameObject* open);
/// The visible lock picture swells while pressed and settles when released.
void PressLockArt(engine::GameObject* visible, bool down);
/// Hooks a lock button's press (true), release (false) and click on the UI button of `object`.
void HookLockButton(engine::GameObject& object, std::function<void(bool)> pressed, std::function<void()> clicked);

}  // namespace dino
