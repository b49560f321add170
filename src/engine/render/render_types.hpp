#pragma once

namespace engine {

/// Registers the rendering component types (Camera, the renderers, particles, frames) in the factory.
void RegisterRenderComponentTypes();

}  // namespace engine
