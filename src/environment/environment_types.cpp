#include "environment/environment_types.hpp"

#include "engine/content/component_registry.hpp"
#include "environment/ambient_props.hpp"
#include "environment/cone.hpp"
#include "environment/tumbleweed_swap.hpp"

namespace dino {

void RegisterEnvironmentComponentTypes(engine::ComponentRegistry& r) {
  r.Register<BeAttacked>("BeAttacked");
  r.Register<Cone>("Cone");
  r.Register<Pterosaurs>("Pterosaurs");
  r.Register<TumbleweedSwap>("TumbleweedSwap");
}

}  // namespace dino
