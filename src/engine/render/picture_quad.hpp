#pragma once
#include <SDL.h>

#include <string>

#include "engine/object/math.hpp"

namespace engine {

struct DrawContext;

/// One picture of the atlas on a flat world quad, kept rasterised for the height it has on screen:
/// the image is made again only when that height crosses a size step (in a window, on a worker,
/// the nearest step made standing in meanwhile). Sprites and skeleton slots both draw through it,
/// so both batch the same way on every renderer.
class PictureQuad {
public:
  /// Forgets the image; the owner calls it when the picture changes.
  void Reset() { image_ = -1, step_ = stepBelow_ = 0, standIn_ = false; }
  /// Draws path on the world corners (the picture's top-left, bottom-left, top-right, bottom-right)
  /// showing [u0, u1] x [v0, v1] of it (v down the picture).
  void Draw(DrawContext& ctx, const std::string& path, const Vec3 corners[4], float u0, float v0, float u1, float v1,
            SDL_Color color);
  /// Rasterises path for the height it would have on screen under projection (a small picture at
  /// the size step above as well), so that a later Draw finds it made; the quad itself is left as it was.
  static void Prepare(DrawContext& ctx, const std::string& path, const Vec3 corners[4], float v0, float v1);

private:
  int image_ = -1;
  int step_ = 0, stepBelow_ = 0;  // the size step the image was made for, and the one below it
  bool standIn_ = false;          // the image is another step's, shown while this one is made
};

}  // namespace engine
