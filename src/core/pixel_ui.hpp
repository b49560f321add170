#pragma once
#include <string>

#include "engine/object/game_object.hpp"
#include "engine/object/math.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_root.hpp"

namespace dino {

/// Diagnostics lay their widgets out in screen pixels from the top-left corner. A pixel root is a
/// UIRoot whose virtual width follows the screen's, so one virtual unit is one pixel.
namespace pixel_ui {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  ///< pixels, from the top left, y down
};

/// A root on a new child of parent, drawn in `order` among the roots.
engine::UIRoot* MakeRoot(const std::string& name, engine::GameObject* parent, int order);
/// Keeps one unit one pixel (call each frame: the screen may change size).
void Sync(engine::UIRoot* root);
/// Screen width and height in pixels.
engine::Vec2 ScreenSize();
/// Puts the object's widgets on the rectangle.
void Place(engine::GameObject* object, Rect r);

/// A grey box that clicks, with its caption centred on it.
struct Button {
  engine::Handle<engine::GameObject> object;
  engine::Handle<engine::UIButton> button;
  engine::Handle<engine::UILabel> caption;
};
Button MakeButton(engine::GameObject* parent, const std::string& name, const std::string& caption, int depth);
void PlaceButton(const Button& b, Rect r, float fontSize);

}  // namespace pixel_ui
}  // namespace dino
