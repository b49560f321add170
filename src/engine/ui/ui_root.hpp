#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {

struct Template;

/// The top of a screen-space widget tree. The screen is referenceWidth virtual units wide whatever
/// the window's pixels, and as high as the window's shape makes it; the root's centre is the screen's
/// centre, y up. With input off (the UI camera switched off) the tree still draws but takes no touch
/// and is not "over the UI".
class UIRoot final : public Component {
public:
  UIRoot();
  ~UIRoot() override;

  int referenceWidth = 1024;
  bool inputEnabled = true;
  int order = 0;  ///< roots draw in this order, lowest first; equal orders in hierarchy order

  static void Describe(Fields<UIRoot>& f) {
    f.Add("referenceWidth", &UIRoot::referenceWidth).Add("inputEnabled", &UIRoot::inputEnabled).Add("order", &UIRoot::order);
  }

  void SetInputEnabled(bool on) { inputEnabled = on; }
  /// Screen pixels per virtual unit on a screen this many pixels wide.
  float PixelsPerUnit(int screenWidth) const;
  /// The screen's size in virtual units.
  Vec2 VirtualSize(int screenWidth, int screenHeight) const;
  /// Between screen pixels (top left, y down) and the root's virtual space (centre, y up), for the
  /// current screen size.
  Vec2 ScreenToUI(Vec2 screen) const;
  Vec2 UIToScreen(Vec2 ui) const;
};

namespace ui {
/// Puts child under parent as a UI element: local position (0, 0, 0), no rotation, scale 1, and the
/// parent's layer on the child and all its descendants.
void AddChild(GameObject* parent, GameObject* child);
/// A new copy of the template added the same way; nullptr (logged) when the template is broken.
GameObject* AddChild(GameObject* parent, const std::string& templatePath);
/// The first active UIRoot of the loaded scenes, or nullptr.
UIRoot* FindRoot();
}  // namespace ui

}  // namespace engine
