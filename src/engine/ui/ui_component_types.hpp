#pragma once

namespace engine {
class ComponentRegistry;
/// The UI toolkit's component types, for content.
void RegisterUIComponentTypes(ComponentRegistry& r);
}  // namespace engine
