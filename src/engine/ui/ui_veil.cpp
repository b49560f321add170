/*
 * Draws full-screen colour covers: a plain fill, and a ring that leaves a round hole at the
 * centre. Both take the whole screen as their rectangle from the UI system.
 */
#include "engine/ui/ui_veil.hpp"

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

void UIVeil::Draw(SDL_Renderer* r, const UIDrawItem& item) { FillRect(r, item.rect, item); }

void UICircleFade::Draw(SDL_Renderer* r, const UIDrawItem& item) {
  const float w = item.rect.w, h = item.rect.h;
  const float inner = radius * w * 0.5f;
  const float outer = std::sqrt(w * w + h * h);  // past every corner
  // Half the diagonal is the distance to a corner, where the hole has cleared the screen. At 800 x
  // 600 outer is 1000, so a radius of 1.25 gives inner 500 and nothing is drawn.
  if (inner >= outer * 0.5f) return;
  if (inner <= 0) {
    FillRect(r, item.rect, item);
    return;
  }
  SDL_Color c = Tint(color, item.groupAlpha);
  if (c.a == 0) return;
  constexpr int kSegments = 96;
  const float cx = item.rect.x + w * 0.5f, cy = item.rect.y + h * 0.5f;
  std::vector<SDL_Vertex> v;
  v.reserve(kSegments * 2);
  for (int i = 0; i < kSegments; ++i) {
    float a = 2 * std::numbers::pi_v<float> * i / kSegments;
    float ca = std::cos(a), sa = std::sin(a);
    v.push_back({{cx + ca * inner, cy + sa * inner}, c, {0, 0}});
    v.push_back({{cx + ca * outer, cy + sa * outer}, c, {0, 0}});
  }
  std::vector<int> idx;
  idx.reserve(kSegments * 6);
  for (int i = 0; i < kSegments; ++i) {
    // Vertices alternate inner and outer; the modulo joins segment 95 back to vertices 0 and 1.
    int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % kSegments), d = c2 + 1;
    idx.insert(idx.end(), {a, b, c2, c2, b, d});
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
