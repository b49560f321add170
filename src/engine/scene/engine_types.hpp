#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the component types of every engine module, one module after the other.
void RegisterEngineComponentTypes(ComponentRegistry& r);

}  // namespace engine
