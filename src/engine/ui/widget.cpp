/*
 * Gives widgets their shared sizing, touch rectangle and drawing helpers. Both helpers take their
 * colour from Tint and draw nothing once the combined alpha rounds to 0.
 */
#include "engine/ui/widget.hpp"

#include <SDL.h>

#include <cmath>

namespace engine {

Vec2 Widget::size() const {
  // Each axis falls back on its own: width 200 and height 0 with a 64 x 32 picture gives 200 x 32,
  // so proportions are not kept.
  if (width > 0 && height > 0) return {width, height};
  Vec2 n = NaturalSize();
  return {width > 0 ? width : n.x, height > 0 ? height : n.y};
}

bool Widget::HitRect(const UIDrawItem& item, SDL_FRect& out) const {
  if (!blocksInput) return false;
  out = item.rect;
  return true;
}

SDL_Color Widget::Tint(Color c, float groupAlpha) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * groupAlpha)};
}

void Widget::DrawTexture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* source, const SDL_FRect& dest,
                         const UIDrawItem& item) const {
  SDL_Color c = Tint(color, item.groupAlpha);
  if (c.a == 0 || !tex) return;
  // Colour and alpha modulation stay on the texture, so they are set before each copy.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  if (item.angle == 0) SDL_RenderCopyF(r, tex, source, &dest);
  else SDL_RenderCopyExF(r, tex, source, &dest, item.angle, nullptr, SDL_FLIP_NONE);
}

void Widget::FillRect(SDL_Renderer* r, const SDL_FRect& dest, const UIDrawItem& item) const {
  SDL_Color c = Tint(color, item.groupAlpha);
  if (c.a == 0) return;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(r, &dest);
}

}  // namespace engine
