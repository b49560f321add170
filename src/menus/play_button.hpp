#pragma once
#include <functional>

#include "engine/object/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

/// The play button of the driver and the vehicle screens.
struct PlayButton {
  /// Its entrance: 12 units in from the right over 1 s (out-back), then a turn to 360° over 0.5 s
  /// (Full: one whole turn; Shortest: none, as the vehicle screens have it); then the rotation is
  /// reset and `arrived` runs.
  static void SlideIn(engine::GameObject* button, engine::RotateMode turn, std::function<void()> arrived);
  /// Its breathing, for as long as the picture lives: it scales to 0.9 (shrink) or 1 over 0.75 s,
  /// the ring turning 240° a second meanwhile, then the other way.
  static void Breathe(engine::GameObject* picture, engine::GameObject* ring, bool shrink);
};

}  // namespace dino
