#pragma once

namespace dino {

/// Registers every component type of the engine and the game with the content factory, once.
/// Each subsystem keeps its own list; this calls them in a fixed order.
void RegisterComponentTypes();

}  // namespace dino
