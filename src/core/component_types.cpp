#include "core/component_types.hpp"

#include "core/demo_ticker.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/physics/physics_system.hpp"

namespace dino {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::Get();
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
  engine::RegisterPhysicsComponentTypes(r);
}

}  // namespace dino
