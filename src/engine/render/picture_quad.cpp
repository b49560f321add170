#include "engine/render/picture_quad.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace engine {
namespace {
// The largest size step that is also made one step up while a scene loads.
constexpr int kHeadroomSide = 256;

// Rasterise for the height the whole picture has on screen, not the cropped part.
float WholeHeight(const Vec2 screen[4], float v0, float v1) {
  return Vec2::Distance(screen[0], screen[1]) / std::max(v1 - v0, 1e-3f);
}

void ToScreen(const Projection& projection, const Vec3 corners[4], Vec2 screen[4]) {
  for (int i = 0; i < 4; ++i) {
    Vec3 p = projection.WorldToScreen(corners[i]);
    screen[i] = {p.x, p.y};
  }
}
}  // namespace

void PictureQuad::Prepare(DrawContext& ctx, const std::string& path, const Vec3 corners[4], float v0, float v1) {
  // Behind the eye there is no height to make.
  if (corners[0].z - ctx.projection.eye.z < ctx.projection.nearClip) return;
  Vec2 screen[4];
  ToScreen(ctx.projection, corners, screen);
  float pixelHeight = WholeHeight(screen, v0, v1);
  ctx.atlas.Image(path, pixelHeight);
  // A piece that grows a little in play (a creature stepping nearer, a neck stretching out) would
  // cross into the next size step mid-frame: small pictures are made at that step too, which costs
  // little memory. Big ones (backgrounds, ground) grow only as the camera moves in.
  int step = SpriteAtlas::SizeStep(pixelHeight);
  if (step <= kHeadroomSide) ctx.atlas.Image(path, static_cast<float>(step + 1));
}

void PictureQuad::Draw(DrawContext& ctx, const std::string& path, const Vec3 corners[4], float u0, float v0, float u1,
                       float v1, SDL_Color color) {
  Vec2 screen[4];
  ToScreen(ctx.projection, corners, screen);
  float pixelHeight = WholeHeight(screen, v0, v1);
  // While the height stays within the current size step, so does the image.
  bool grew = pixelHeight > static_cast<float>(step_) && step_ < SpriteAtlas::kMaxImageSide;
  bool shrank = pixelHeight <= static_cast<float>(stepBelow_);
  // A stand-in is asked about again each frame until its own image is made.
  if (image_ < 0 || standIn_ || grew || shrank) {
    const int step = SpriteAtlas::SizeStep(pixelHeight);
    // Steps are rounded to whole pixels, so a height a little over a rounded-down step is still in
    // it: the image in hand is the one the atlas would give (and looking it up costs a string copy).
    if (image_ < 0 || standIn_ || step != step_) {
      step_ = step;
      // The step below this one (steps are √2 apart), or none under the smallest.
      stepBelow_ = step_ > SpriteAtlas::kMinImageSide ? SpriteAtlas::SizeStep(static_cast<float>(step_) / 1.5f) : 0;
      image_ = ctx.atlas.ImageSoon(path, pixelHeight, standIn_);
    }
  }
  ctx.list.Quad(image_, screen, u0, v0, u1, v1, color);
}

}  // namespace engine
