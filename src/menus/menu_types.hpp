#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {

/// Registers the menu screens' component types.
void RegisterMenuComponentTypes(engine::ComponentRegistry& r);

}  // namespace dino
