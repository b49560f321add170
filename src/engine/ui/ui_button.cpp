/*
 * Turns a finger's press and lift into button events. Press and Release act only when pressed_
 * changes, so the two alternate, and switching the button off during a press raises onRelease
 * without a click.
 */
#include "engine/ui/ui_button.hpp"

#include "engine/object/game_object.hpp"

namespace engine {

// Other buttons are skipped, since two of them could ask each other for a size without end.
Vec2 UIButton::NaturalSize() const {
  for (auto& c : gameObject().components())
    if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w != this && !dynamic_cast<const UIButton*>(w))
      return w->size();
  return {};
}

bool UIButton::HitRect(const UIDrawItem& item, SDL_FRect& out) const {
  if (!hitEnabled) return false;
  out = item.rect;
  return true;
}

void UIButton::SetInteractive(bool on) {
  interactive = on;
  if (!on && pressed_) Release(false);
}

void UIButton::SetHitEnabled(bool on) {
  hitEnabled = on;
  if (!on && pressed_) Release(false);
}

void UIButton::OnDisable() {
  if (pressed_) Release(false);
}

void UIButton::Press() {
  if (pressed_ || !interactive || !hitEnabled) return;
  pressed_ = true;
  onPress.Raise(*this);
}

void UIButton::Release(bool inside) {
  if (!pressed_) return;
  // Cleared before the events, so a handler that disables the button causes no second release.
  pressed_ = false;
  onRelease.Raise(*this);
  // Tested after onRelease, whose handlers may have switched the button off.
  if (inside && interactive && hitEnabled) onClick.Raise(*this);
}

}  // namespace engine
