/*
 * Draws a label from a texture that keeps its rendered text between frames. Draw renders the text
 * anew when the string, pixel size, alignment or font files change or the renderer has no texture
 * yet, then fits the result into the item's rectangle.
 */
#include "engine/ui/ui_label.hpp"

#include <SDL.h>

#include <cmath>

namespace engine {

Vec2 UILabel::NaturalSize() const {
  // Measured at one pixel per unit: the virtual size does not depend on the screen.
  return ui::MeasureText(text, static_cast<int>(std::lround(fontSize)));
}

void UILabel::Draw(SDL_Renderer* r, const UIDrawItem& item) {
  // Glyphs are rendered at screen resolution: 32 units at 1.5 pixels per unit give 48 pixels.
  int pixelSize = static_cast<int>(std::lround(fontSize * item.pixelsPerUnit));
  if (text.empty() || pixelSize <= 0) return;
  SDL_Texture* tex = texture_.Get(r);
  int fonts = ui::FontRevision();
  // A missing texture also covers an earlier failure, which is therefore tried again at each draw.
  if (!tex || text != renderedText_ || pixelSize != renderedSize_ || alignment != renderedAlign_ || fonts != renderedFonts_) {
    texture_.Reset();
    tex = nullptr;
    renderedText_ = text;
    renderedSize_ = pixelSize;
    renderedAlign_ = alignment;
    renderedFonts_ = fonts;
    if (SDL_Surface* s = ui::RenderText(text, pixelSize, alignment)) {
      tex = SDL_CreateTextureFromSurface(r, s);
      textW_ = s->w;
      textH_ = s->h;
      SDL_FreeSurface(s);
      if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      texture_.Set(r, tex);
    }
  }
  if (!tex) return;
  // The text keeps its own pixel size (times the object's scale) inside the rectangle.
  Vec2 s = size();
  // The ratio recovers the object's scale: 200 pixels for 50 units at 2 pixels per unit is 2. A
  // zero size counts as scale 1.
  float sx = s.x > 0 ? item.rect.w / (s.x * item.pixelsPerUnit) : 1.0f;
  float sy = s.y > 0 ? item.rect.h / (s.y * item.pixelsPerUnit) : 1.0f;
  SDL_FRect dest{0, 0, textW_ * sx, textH_ * sy};
  dest.y = item.rect.y + (item.rect.h - dest.h) * 0.5f;
  switch (alignment) {
    case ui::TextAlign::Left: dest.x = item.rect.x; break;
    case ui::TextAlign::Center: dest.x = item.rect.x + (item.rect.w - dest.w) * 0.5f; break;
    case ui::TextAlign::Right: dest.x = item.rect.x + item.rect.w - dest.w; break;
  }
  DrawTexture(r, tex, nullptr, dest, item);
}

}  // namespace engine
