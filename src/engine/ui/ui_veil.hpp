#pragma once
#include "engine/ui/widget.hpp"

namespace engine {

/// A colour over the whole screen (the white fade): its colour's alpha is the veil's strength.
/// It sits above other widgets by default and takes no touches.
class UIVeil final : public Widget {
public:
  UIVeil() {
    depth = 10000;
    color = {1, 1, 1, 0};
  }
  static void Describe(Fields<UIVeil>& f) { DescribeWidget(f); }
  bool FullScreen() const override { return true; }
  void Draw(SDL_Renderer* r, const UIDrawItem& item) override;
};

/// Black (its colour) outside a circle at the screen's centre. radius is in half screen widths:
/// at 0 or below the screen is covered, from about 1.25 (the corners of a 4:3 screen) it is open.
class UICircleFade final : public Widget {
public:
  float radius = 1.5f;
  UICircleFade() {
    depth = 10000;
    color = {0, 0, 0, 1};
  }
  static void Describe(Fields<UICircleFade>& f) {
    DescribeWidget(f);
    f.Add("radius", &UICircleFade::radius);
  }
  bool FullScreen() const override { return true; }
  void Draw(SDL_Renderer* r, const UIDrawItem& item) override;
};

}  // namespace engine
