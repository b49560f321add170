/*
 * Links eighteen component classes to text names in the registry the caller passes in. The
 * function keeps nothing itself, and the entries do not build on one another.
 */
#include "core/periphery_types.hpp"

#include "core/ae_audio.hpp"
#include "core/analytics_hooks.hpp"
#include "core/apply_custom_shader.hpp"
#include "core/auto_animator_enable.hpp"
#include "core/base_halo.hpp"
#include "core/bgm_group.hpp"
#include "core/fade_test.hpp"
#include "core/fill_sprite.hpp"
#include "core/quick_test.hpp"
#include "core/show_fps.hpp"
#include "core/sorting_layers_manager.hpp"
#include "core/sprite_animation.hpp"
#include "core/visible_event.hpp"
#include "core/visible_range.hpp"
#include "engine/content/component_registry.hpp"
#include "menus/scene_fade_in_out.hpp"

namespace dino {

// Each string spells its class's name exactly, and it is the string that content goes by. When a
// class is renamed, keep its string, or content that holds the old one no longer matches. A new
// component needs its header above as well as an entry here.
void RegisterPeripheryComponentTypes(engine::ComponentRegistry& r) {
  r.Register<AE_Audio>("AE_Audio");
  r.Register<ApplyCustomShader>("ApplyCustomShader");
  r.Register<AutoAnimatorEnable>("AutoAnimatorEnable");
  r.Register<BaseHalo>("BaseHalo");
  r.Register<BGM>("BGM");
  r.Register<BgmGroup>("BgmGroup");
  r.Register<FadeTest>("FadeTest");
  r.Register<FillSprite>("FillSprite");
  r.Register<FireBaseAnalytic>("FireBaseAnalytic");
  r.Register<FireBaseLog>("FireBaseLog");
  r.Register<HideAndroidButtons>("HideAndroidButtons");
  r.Register<QuickTest>("QuickTest");
  r.Register<SceneFadeInOut>("SceneFadeInOut");
  r.Register<ShowFPS>("ShowFPS");
  r.Register<SortingLayersManager>("SortingLayersManager");
  r.Register<SpriteAnimation>("SpriteAnimation");
  r.Register<VisibleEvent>("VisibleEvent");
  r.Register<VisibleRange>("VisibleRange");
}

}  // namespace dino
