#pragma once
#include <string>

#include "engine/ui/art.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

template <> struct EnumNames<ui::TextAlign> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Left", "Center", "Right"};
};

/// A line (or lines, split at '\n') of text in the UI font with the CJK fallback, fontSize virtual
/// units high, tinted by its colour and aligned within its rectangle (vertically centred). Without a
/// width and height its rectangle is the text's own.
class UILabel final : public Widget {
public:
  std::string text;
  float fontSize = 32;
  ui::TextAlign alignment = ui::TextAlign::Center;

  static void Describe(Fields<UILabel>& f) {
    DescribeWidget(f);
    f.Add("text", &UILabel::text).Add("fontSize", &UILabel::fontSize).Add("alignment", &UILabel::alignment);
  }

  void SetText(std::string t) { text = std::move(t); }
  Vec2 NaturalSize() const override;
  void Draw(SDL_Renderer* r, const UIDrawItem& item) override;

private:
  ui::OwnedTexture texture_;
  std::string renderedText_;
  int renderedSize_ = 0;
  int renderedFonts_ = -1;
  ui::TextAlign renderedAlign_ = ui::TextAlign::Center;
  int textW_ = 0, textH_ = 0;
};

}  // namespace engine
