#pragma once
#include "engine/anim/clip_animator.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The clip of a sea level's launch animation (the crane that lowers the submarine in).
inline constexpr const char* kSeaLaunchClip = "StartGame";

/// Seconds from a sea level's launch to the hand-over: the launch clip, the dive (startTime) and
/// half a second.
float SeaLaunchWait(const engine::ClipAnimator* launch, int startTime);

/// Starts a sea level's launch for the level script owner: the servo's hum fades in over 3 s, and
/// half a second on the launch animation plays its clip. Returns SeaLaunchWait.
float StartSeaLaunch(const engine::Component& owner, engine::Handle<engine::ClipAnimator> launch, int startTime);

}  // namespace dino
