#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {

/// The level environment's component types.
void RegisterEnvironmentComponentTypes(engine::ComponentRegistry& r);

}  // namespace dino
