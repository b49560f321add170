#pragma once
#include <vector>

#include "engine/input/touch.hpp"
#include "engine/object/handle.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/widget.hpp"

struct SDL_Renderer;

namespace engine {

/// Lays out, draws and hit-tests the widget trees under every active UIRoot, and routes the primary
/// finger to buttons and scroll views before the gesture detectors see it.
class UISystem final : public EngineSystem, public TouchReceiver {
public:
  static UISystem* Get();
  ~UISystem() override;

  /// Pixels a finger moves inside a scroll view before it drags instead of pressing.
  float dragThreshold = 10;

  void AfterLateUpdate(float) override;
  void OnSceneUnloading(Scene&) override;
  void OnTouchSample(TouchPhase phase, const TouchState& touch) override;
  bool IsOverUI(Vec2 screenPoint) override;

  UIButton* pressedButton() const { return pressed_.get(); }

private:
  void GlideBack(UIScrollView& view, const std::vector<UIDrawItem>& items, float dt);

  Handle<UIButton> pressed_;
  Handle<UIScrollView> dragTarget_;
  bool dragging_ = false;
  Vec2 downAt_;
  float downPixelsPerUnit_ = 1;
};

namespace ui {
/// Every widget of the active roots as it lies on a screen of this size, in drawing order (back to
/// front). Anchored widgets are moved to their screen points on the way. forInput leaves out the
/// roots whose input is off.
std::vector<UIDrawItem> CollectWidgets(int screenWidth, int screenHeight, bool forInput = false);
/// Draws the UI over whatever the renderer holds; the world renderer calls this after the world.
void DrawUI(SDL_Renderer* renderer);
/// Whether the screen point (pixels, top left) lies over a widget that takes touches, on a root that
/// takes input.
bool IsOverUI(Vec2 screenPoint);
/// The widgets that take touches under the point, topmost first.
std::vector<UIDrawItem> HitsAt(Vec2 screenPoint);
}  // namespace ui

}  // namespace engine
