#pragma once
#include <initializer_list>

namespace dino {

/// Fades each named sound that is playing to silence over 1.5 s, as the screens do when they leave.
void FadeOutMenuSounds(std::initializer_list<const char*> names, float seconds = 1.5f);

}  // namespace dino
