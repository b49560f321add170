#include "core/component_types.hpp"

#include "core/demo_ticker.hpp"
#include "engine/anim/anim_component_types.hpp"
#include "engine/content/component_registry.hpp"

namespace dino {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::Get();
  engine::RegisterAnimComponentTypes(r);
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
}

}  // namespace dino
