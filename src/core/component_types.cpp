/*
 * Binds the core component classes to the names by which content refers to them. The work is one
 * flat list of Register calls on a registry that the caller supplies, and nothing is kept here.
 * Each call needs the complete class, which is why the manager headers are included beside
 * app.hpp, where the managers are only forward-declared.
 */
#include "core/component_types.hpp"

#include "core/ae_audio.hpp"
#include "core/analytics_hooks.hpp"
#include "core/app.hpp"
#include "core/apply_custom_shader.hpp"
#include "core/auto_animator_enable.hpp"
#include "core/base_halo.hpp"
#include "core/collider2d_event.hpp"
#include "core/demo_ticker.hpp"
#include "core/fade_scene.hpp"
#include "core/fade_test.hpp"
#include "core/fill_sprite.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_bundle.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_resource.hpp"
#include "core/mgr_scene.hpp"
#include "core/mgr_tool.hpp"
#include "core/quick_test.hpp"
#include "core/scene_fade_in_out.hpp"
#include "core/scene_hop.hpp"
#include "core/show_fps.hpp"
#include "core/sorting_layers_manager.hpp"
#include "core/sprite_animation.hpp"
#include "core/test_console.hpp"
#include "core/visible_event.hpp"
#include "core/visible_range.hpp"
#include "engine/content/component_registry.hpp"

namespace dino {

// Each type is registered once, under a string equal to its class name and in alphabetical order.
// The string is separate from the C++ identifier: renaming a class does not change the name
// content uses unless the literal is edited too. Types that code also creates by itself, such as
// FadeScene and the managers, are listed as well.
void RegisterCoreComponentTypes(engine::ComponentRegistry& r) {
  r.Register<AE_Audio>("AE_Audio");
  r.Register<App>("App");
  r.Register<ApplyCustomShader>("ApplyCustomShader");
  r.Register<AutoAnimatorEnable>("AutoAnimatorEnable");
  r.Register<BaseHalo>("BaseHalo");
  r.Register<Collider2DEvent>("Collider2DEvent");
  r.Register<DemoSpinner>("DemoSpinner");
  r.Register<DemoTicker>("DemoTicker");
  r.Register<FadeScene>("FadeScene");
  r.Register<FadeTest>("FadeTest");
  r.Register<FillSprite>("FillSprite");
  r.Register<FireBaseAnalytic>("FireBaseAnalytic");
  r.Register<FireBaseLog>("FireBaseLog");
  r.Register<HideAndroidButtons>("HideAndroidButtons");
  r.Register<LoadWatcher>("LoadWatcher");
  r.Register<MgrAudio>("MgrAudio");
  r.Register<MgrBundle>("MgrBundle");
  r.Register<MgrLanguage>("MgrLanguage");
  r.Register<MgrLevel>("MgrLevel");
  r.Register<MgrPrefab>("MgrPrefab");
  r.Register<MgrResource>("MgrResource");
  r.Register<MgrScene>("MgrScene");
  r.Register<MgrTool>("MgrTool");
  r.Register<QuickTest>("QuickTest");
  r.Register<SceneFadeInOut>("SceneFadeInOut");
  r.Register<SceneHop>("SceneHop");
  r.Register<ShowFPS>("ShowFPS");
  r.Register<SortingLayersManager>("SortingLayersManager");
  r.Register<SpriteAnimation>("SpriteAnimation");
  r.Register<TestConsole>("TestConsole");
  r.Register<VisibleEvent>("VisibleEvent");
  r.Register<VisibleRange>("VisibleRange");
}

}  // namespace dino
