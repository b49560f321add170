/*
 * Builds and places widgets for a layout measured in pixels from the top-left corner, on roots
 * whose origin is the screen's centre. Place turns one system into the other and PlaceButton
 * builds on it. Both read the screen size afresh, so after a resize, Sync the root and place its
 * widgets again.
 */
#include "core/pixel_ui.hpp"

#include <algorithm>

#include "engine/platform/platform.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace dino::pixel_ui {

using engine::GameObject;
using engine::Vec2;

// At least 1 each way, so a screen reporting 0 never gives a root of zero width.
Vec2 ScreenSize() {
  return {static_cast<float>(std::max(engine::Platform::screenWidth(), 1)),
          static_cast<float>(std::max(engine::Platform::screenHeight(), 1))};
}

engine::UIRoot* MakeRoot(const std::string& name, GameObject* parent, int order) {
  GameObject* obj = GameObject::Create(name, parent);
  auto* root = obj->AddComponent<engine::UIRoot>();
  root->order = order;
  Sync(root);
  return root;
}

void Sync(engine::UIRoot* root) {
  if (!root) return;
  root->referenceWidth = static_cast<int>(ScreenSize().x);
  root->transform().SetLocalPosition({0, 0, 0});
}

void Place(GameObject* object, Rect r) {
  if (!object) return;
  Vec2 screen = ScreenSize();
  // On a 1920 by 1080 screen, the rectangle corner (100, 50) becomes (-860, 490). This holds for
  // an object whose parent sits at the root's origin.
  object->transform().SetLocalPosition({r.x - screen.x / 2, screen.y / 2 - r.y, 0});
  for (auto& c : object->components())
    if (auto* w = dynamic_cast<engine::Widget*>(c.get())) {
      // The pivot is the top-left corner, so the position set above is the corner and not the
      // middle.
      w->pivot = {0, 1};
      w->SetSize({r.w, r.h});
    }
}

Button MakeButton(GameObject* parent, const std::string& name, const std::string& caption, int depth) {
  Button b;
  GameObject* obj = GameObject::Create(name, parent);
  b.object = obj;
  auto* face = obj->AddComponent<engine::UISprite>();
  face->color = {0.25f, 0.25f, 0.3f, 0.85f};
  face->depth = depth;
  b.button = obj->AddComponent<engine::UIButton>();
  GameObject* text = GameObject::Create("Caption", obj);
  auto* label = text->AddComponent<engine::UILabel>();
  label->text = caption;
  label->color = {1, 1, 1, 1};
  label->depth = depth + 1;
  b.caption = label;
  return b;
}

void PlaceButton(const Button& b, Rect r, float fontSize) {
  engine::UILabel* caption = b.caption.get();
  if (caption) {
    caption->fontSize = std::max(fontSize, 1.0f);
    // A caption longer than the box widens it to the right, so that it stays readable.
    Vec2 text = engine::ui::MeasureText(caption->text, static_cast<int>(caption->fontSize));
    // With font size 20, a text 180 wide needs 190, so a box 150 wide grows to 190. Only this copy
    // of the rectangle changes.
    r.w = std::max(r.w, text.x + fontSize * 0.5f);
    r.h = std::max(r.h, text.y + fontSize * 0.25f);
  }
  Place(b.object.get(), r);
  if (caption) caption->transform().SetLocalPosition({r.w / 2, -r.h / 2, 0});
}

}  // namespace dino::pixel_ui
