#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {
/// The player vehicles' component types, for content.
void RegisterVehicleComponentTypes(engine::ComponentRegistry& r);
}  // namespace dino
