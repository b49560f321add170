#pragma once
#include <functional>

#include "engine/object/component.hpp"

namespace engine {
class GameObject;
}

namespace dino {

// What the vehicles call on the level's props and on the boss. The props and creatures that answer
// derive from these (their own modules), so a shot or a hold reaches them without the vehicles
// depending on those modules.

/// A stone a player's shot breaks when the shot ends on it.
class BreakableStone : public engine::Component {
public:
  virtual void Break() = 0;
};

/// A creature that holds the submarine until the child has tapped often enough.
class OctopusHold : public engine::Component {
public:
  /// One accepted break-free tap.
  virtual void Shake() = 0;
  /// Lets the submarine go; the creature sets the stage Exploration.
  virtual void Release() = 0;
};

/// A creature that holds the submarine while the child keeps a finger down; it lets go by itself.
class CoralHold : public engine::Component {
public:
  virtual void SetStruggle(bool struggling) = 0;
};

/// How an anaesthetic shot slows the boss: slows the boss object, or restarts its running slow-down.
/// The creatures' module installs it; until then an anaesthetic hit slows nothing.
using SlowDownHook = std::function<void(engine::GameObject* boss)>;
void SetSlowDownHook(SlowDownHook hook);
const SlowDownHook& GetSlowDownHook();

}  // namespace dino
