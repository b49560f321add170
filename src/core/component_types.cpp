#include "core/component_types.hpp"

#include "core/demo_ticker.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/content/component_registry.hpp"

namespace dino {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::Get();
  engine::RegisterAudioComponentTypes(r);
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
}

}  // namespace dino
