#pragma once
#include "engine/object/component.hpp"

namespace dino {

/// The testers' console on test builds. App adds it to itself on test builds and removes it on
/// release builds.
class TestConsole : public engine::Component {};

}  // namespace dino
