/*
 * Draws the UI without a window and lets its pixels be saved or inspected. An SDL software
 * renderer writes into a surface the canvas owns; drawing goes through the renderer, while the
 * pixel queries read the surface memory directly. If setup fails the renderer stays null, so ok()
 * is checked before drawing.
 */
#include "engine/ui/canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/log/log.hpp"
#include "engine/ui/art.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {
namespace {
// Clamped before scaling, so 1.5 gives 255 instead of wrapping; 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Log::Error(std::string("No software canvas: ") + SDL_GetError());
}

SoftwareCanvas::~SoftwareCanvas() {
  if (renderer_) {
    // The order matters: textures go before their renderer, and the renderer before the surface it
    // draws into.
    ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::Clear(Color c) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  SDL_RenderClear(renderer_);
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
  if (!surface_) return false;
  // Flushes drawing commands SDL may still hold back, so the surface is complete before it is
  // written.
  if (renderer_) SDL_RenderPresent(renderer_);
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    Log::Error("Screenshot " + file.string() + " not written: " + IMG_GetError());
    return false;
  }
  return true;
}

Color SoftwareCanvas::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Rows are pitch bytes apart, which can be more than the width times 4.
  const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 px;
  std::memcpy(&px, row + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Compares red, green and blue but not alpha. Positions outside the canvas read as black, so they
// count unless c is nearly black.
int SoftwareCanvas::CountPixelsUnlike(Color c, int x, int y, int w, int h) const {
  int n = 0;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      Color p = PixelAt(xx, yy);
      float d = std::max({std::fabs(p.r - c.r), std::fabs(p.g - c.g), std::fabs(p.b - c.b)});
      if (d > 2.0f / 255.0f) ++n;
    }
  return n;
}

bool SaveUIScreenshot(const std::filesystem::path& file, int width, int height, Color background) {
  SoftwareCanvas canvas(width, height);
  if (!canvas.ok()) return false;
  canvas.Clear(background);
  DrawUI(canvas.renderer());
  return canvas.SavePng(file);
}

}  // namespace engine::ui
