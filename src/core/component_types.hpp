#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {

/// The core services' component types (App, the managers, the display, visibility and diagnostics
/// components, the fades), for content.
void RegisterCoreComponentTypes(engine::ComponentRegistry& r);

}  // namespace dino
