#include "core/component_types.hpp"

#include "core/app.hpp"
#include "core/demo_ticker.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_bundle.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_resource.hpp"
#include "core/mgr_scene.hpp"
#include "core/mgr_tool.hpp"
#include "core/collider2d_event.hpp"
#include "core/periphery_types.hpp"
#include "core/scene_hop.hpp"
#include "core/test_console.hpp"
#include "vehicles/vehicle_types.hpp"
#include "dinosaurs/dinosaur_types.hpp"
#include "level/level_types.hpp"
#include "menus/fade_scene.hpp"
#include "menus/home.hpp"
#include "menus/menu_types.hpp"
#include "menus/num_lock_view.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/anim/anim_component_types.hpp"
#include "engine/content/component_registry.hpp"
#include "environment/environment_types.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/ui/ui_component_types.hpp"
#include "engine/camera/camera_types.hpp"
#include "engine/render/render_types.hpp"

namespace dino {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ComponentRegistry::Get();
  // The engine's modules, one line each.
  engine::RegisterAnimComponentTypes(r);
  engine::RegisterAudioComponentTypes(r);
  engine::RegisterCameraComponentTypes();
  engine::RegisterInputComponentTypes(r);
  engine::RegisterPhysicsComponentTypes(r);
  engine::RegisterRenderComponentTypes();
  engine::RegisterUIComponentTypes(r);

  // The game's own: each subsystem's registry, then the core's types, sorted.
  RegisterDinosaurComponentTypes(r);
  RegisterEnvironmentComponentTypes(r);
  RegisterLevelComponentTypes(r);
  RegisterMenuComponentTypes(r);
  RegisterVehicleComponentTypes(r);
  r.Register<App>("App");
  r.Register<Collider2DEvent>("Collider2DEvent");
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
  r.Register<FadeScene>("FadeScene");
  r.Register<Home>("Home");
  r.Register<LoadWatcher>("LoadWatcher");
  r.Register<MgrAudio>("MgrAudio");
  r.Register<MgrBundle>("MgrBundle");
  r.Register<MgrLanguage>("MgrLanguage");
  r.Register<MgrLevel>("MgrLevel");
  r.Register<MgrPrefab>("MgrPrefab");
  r.Register<MgrResource>("MgrResource");
  r.Register<MgrScene>("MgrScene");
  r.Register<MgrTool>("MgrTool");
  r.Register<NumLockView>("NumLockView");
  r.Register<SceneHop>("SceneHop");
  r.Register<TestConsole>("TestConsole");
  RegisterPeripheryComponentTypes(r);
}

}  // namespace dino
