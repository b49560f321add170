#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {
/// The level flow's component types, for content.
void RegisterLevelComponentTypes(engine::ComponentRegistry& r);
}  // namespace dino
