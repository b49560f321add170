#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {

/// Registers every component type content may name: the engine's, then each folder's in the layer
/// order. False when a name was registered twice (the registry logs each clash with its name).
bool RegisterGameTypes(engine::ComponentRegistry& r);

/// The same into the factory the content reader uses, once per run; later calls give the first
/// answer. The game, the scene checker and the tests start with it and stop when it is false.
bool RegisterGameTypes();

}  // namespace dino
