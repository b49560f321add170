#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {
/// The display, visibility, zone-music and diagnostics components, for content.
void RegisterPeripheryComponentTypes(engine::ComponentRegistry& r);
}  // namespace dino
