#pragma once
#include <SDL_rect.h>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Widget;

/// A point of the screen that a widget's position can be measured from instead of from its parent.
enum class UIAnchor { None, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
template <> struct EnumNames<UIAnchor> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"None", "Center", "Left", "Right", "Top", "Bottom",
                                          "TopLeft", "TopRight", "BottomLeft", "BottomRight"};
};

/// Where the UI system put a widget this frame, in screen pixels (origin top left, y down).
struct UIDrawItem {
  Widget* widget = nullptr;
  SDL_FRect rect{};        ///< the widget's rectangle
  SDL_Rect clip{};         ///< valid when clipped: the intersection of its clipping panels
  bool clipped = false;
  float groupAlpha = 1;    ///< the product of its panels' alpha
  float angle = 0;         ///< degrees, clockwise on screen
  float pixelsPerUnit = 1; ///< screen pixels per virtual UI unit
  int screenWidth = 0, screenHeight = 0;
  int rootOrder = 0;
  int sequence = 0;        ///< hierarchy order, for equal depths
};

/// Base of everything the UI draws or hit-tests. A widget lives on an object under a UIRoot; its
/// object's local position is in virtual UI units (x right, y up, the root's centre the screen's
/// centre). Widgets are drawn by depth, then in hierarchy order.
class Widget : public Component {
public:
  float width = 0;             ///< virtual units; 0 takes the widget's natural size
  float height = 0;
  Vec2 pivot{0.5f, 0.5f};      ///< (0, 0) bottom left, (1, 1) top right
  int depth = 0;
  Color color;                 ///< tint; its alpha fades this widget
  UIAnchor anchor = UIAnchor::None;
  Vec2 anchorOffset;           ///< with an anchor, the widget's position from that screen point
  bool blocksInput = false;    ///< counts for the over-UI test without being a button

  template <class T> static void DescribeWidget(Fields<T>& f) {
    f.Add("width", &T::width).Add("height", &T::height).Add("pivot", &T::pivot).Add("depth", &T::depth);
    f.Add("color", &T::color).Add("anchor", &T::anchor).Add("anchorOffset", &T::anchorOffset);
    f.Add("blocksInput", &T::blocksInput);
  }
  static void Describe(Fields<Widget>& f) { DescribeWidget(f); }

  /// width and height, or the natural size where they are 0.
  Vec2 size() const;
  void SetSize(Vec2 s) { width = s.x, height = s.y; }
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  /// The size the content asks for (a picture's, a text's); (0, 0) when it has none.
  virtual Vec2 NaturalSize() const { return {}; }
  /// Where the rectangle sits from the object's position, in virtual units.
  virtual Vec2 RectOffset() const { return {}; }

  virtual void Draw(SDL_Renderer*, const UIDrawItem&) {}
  /// The screen rectangle that takes touches; false when this widget takes none.
  virtual bool HitRect(const UIDrawItem& item, SDL_FRect& out) const;
  /// Drawn over the whole screen, whatever its position and size.
  virtual bool FullScreen() const { return false; }

protected:
  /// This widget's tint with the group alpha, as 0..255 channels.
  static SDL_Color Tint(Color c, float groupAlpha);
  void DrawTexture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* source, const SDL_FRect& dest,
                   const UIDrawItem& item) const;
  void FillRect(SDL_Renderer* r, const SDL_FRect& dest, const UIDrawItem& item) const;
};

}  // namespace engine
