/*
 * Binds the type names used in content to the UI component classes. Renaming an entry breaks
 * content that uses the old name. Widget is registered as "UIWidget"; the other names equal their
 * class names.
 */
#include "engine/ui/ui_component_types.hpp"

#include "engine/content/component_registry.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_grid.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_veil.hpp"

namespace engine {

void RegisterUIComponentTypes(ComponentRegistry& r) {
  r.Register<UIButton>("UIButton");
  r.Register<UICircleFade>("UICircleFade");
  r.Register<UIGrid>("UIGrid");
  r.Register<UILabel>("UILabel");
  r.Register<UIPanel>("UIPanel");
  r.Register<UIRoot>("UIRoot");
  r.Register<UIScrollView>("UIScrollView");
  r.Register<UISprite>("UISprite");
  r.Register<UITexture>("UITexture");
  r.Register<UIVeil>("UIVeil");
  r.Register<Widget>("UIWidget");
}

}  // namespace engine
