#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the rendering component types (Camera, the renderers, particles, frames) in the factory.
void RegisterRenderComponentTypes(ComponentRegistry& r);

}  // namespace engine
