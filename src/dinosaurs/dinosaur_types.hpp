#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dino {
/// The dinosaurs' component types, for content.
void RegisterDinosaurComponentTypes(engine::ComponentRegistry& r);
}  // namespace dino
