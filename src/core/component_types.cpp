#include "core/component_types.hpp"

#include "core/demo_ticker.hpp"
#include "engine/camera/camera_types.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/render/render_types.hpp"

namespace dino {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::Get();
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
  engine::RegisterCameraComponentTypes();
  engine::RegisterRenderComponentTypes();
}

}  // namespace dino
