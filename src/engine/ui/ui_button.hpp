#pragma once
#include "engine/ui/callbacks.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

/// A touchable box. A finger that goes down on it presses it (onPress); lifting the finger releases
/// it (onRelease), and when the finger lifts inside the box the button also clicks (onClick, after
/// onRelease). The box is its width and height, or the size of another widget on its object where
/// those are 0. A button that is not interactive still covers what lies under it but does nothing;
/// with hitEnabled off it neither takes touches nor counts as UI.
class UIButton final : public Widget {
public:
  bool interactive = true;
  bool hitEnabled = true;

  Callbacks<UIButton&> onPress;
  Callbacks<UIButton&> onRelease;
  Callbacks<UIButton&> onClick;
  /// While pressed, each move of the finger in virtual units (y up). A button inside a scroll view
  /// gets none: there the finger scrolls.
  Callbacks<UIButton&, Vec2> onDrag;

  static void Describe(Fields<UIButton>& f) {
    DescribeWidget(f);
    f.Add("interactive", &UIButton::interactive).Add("hitEnabled", &UIButton::hitEnabled);
  }

  void SetInteractive(bool on);
  void SetHitEnabled(bool on);
  /// The hit box, in virtual units; (0, 0) follows the object's other widget again.
  void SetHitSize(Vec2 s) { SetSize(s); }
  bool pressed() const { return pressed_; }

  Vec2 NaturalSize() const override;
  bool HitRect(const UIDrawItem& item, SDL_FRect& out) const override;
  void OnDisable() override;

  // Called by the UI system.
  void Press();
  /// inside: the finger lifted within the box (a click).
  void Release(bool inside);

private:
  bool pressed_ = false;
};

}  // namespace engine
