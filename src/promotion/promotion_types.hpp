#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {

/// Registers the cross-promotion panels' component types.
void RegisterPromotionComponentTypes(engine::ComponentRegistry& registry);

}  // namespace dino
