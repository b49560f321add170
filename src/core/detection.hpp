#pragma once
#include <functional>

#include "engine/object/game_object.hpp"

namespace dino {

enum class WideScreenElement : int { None = 0, Home, Ad, AdClose, Rate };

/// Moves menu elements inwards on very wide screens (aspect above 2), so edge buttons stay reachable.
class Detection {
public:
  static bool IsWideScreen();
  static void RunOnWideScreen(const std::function<void()>& action);
  static void IfWideScreen(const std::function<void()>& action) { RunOnWideScreen(action); }
  /// On a wide screen, the element's own local x.
  static void PlaceOnWideScreen(engine::GameObject* object, WideScreenElement element);
};

}  // namespace dino
