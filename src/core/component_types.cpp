#include "core/component_types.hpp"

#include "core/demo_ticker.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/ui/ui_component_types.hpp"

namespace dino {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::Get();
  engine::RegisterInputComponentTypes(r);
  engine::RegisterUIComponentTypes(r);
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
}

}  // namespace dino
