#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/object/math.hpp"

namespace testing_support {

struct Rgb {
  int r, g, b;
};

/// A frame read back from the renderer (it takes the surface), with the questions tests ask of it.
class Frame {
public:
  explicit Frame(SDL_Surface* s) : s_(s) {}
  ~Frame() { SDL_FreeSurface(s_); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  bool ok() const { return s_ != nullptr; }
  Rgb At(int x, int y) const {
    Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s_->pixels) + y * s_->pitch)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  static bool Near(Rgb c, Rgb want, int tolerance = 40) {
    return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance && std::abs(c.b - want.b) < tolerance;
  }
  /// How many pixels close to a colour lie in the box [x0, x1) x [y0, y1) (clipped to the frame).
  int Count(Rgb want, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, s_->h); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, s_->w); ++x) n += Near(At(x, y), want) ? 1 : 0;
    return n;
  }
  /// Centre of the pixels close to a colour, or (-1, -1) when there are none.
  engine::Vec2 Centroid(Rgb want) const {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < s_->h; ++y)
      for (int x = 0; x < s_->w; ++x) {
        if (!Near(At(x, y), want)) continue;
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
      }
    if (n == 0) return {-1, -1};
    return {static_cast<float>(sx / n), static_cast<float>(sy / n)};
  }

private:
  SDL_Surface* s_;
};

}  // namespace testing_support
