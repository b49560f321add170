#pragma once
#include "engine/object/component.hpp"

namespace dino {

// What the submarine calls on the sea creatures that hold it. The creatures derive from these in their
// own module, so a hold reaches them without the vehicles depending on it.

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

}  // namespace dino
