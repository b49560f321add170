#pragma once
#include <filesystem>

#include "engine/object/math.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::ui {

/// A software renderer drawing into a picture in memory: headless screenshots and tests.
class SoftwareCanvas {
public:
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  void Clear(Color c);
  bool SavePng(const std::filesystem::path& file) const;
  /// The RGBA of one pixel.
  Color PixelAt(int x, int y) const;
  /// Pixels in the rectangle that differ from c by more than a rounding step.
  int CountPixelsUnlike(Color c, int x, int y, int w, int h) const;

private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

/// Draws the current UI over a plain background into a PNG of this size; false (logged) on failure.
bool SaveUIScreenshot(const std::filesystem::path& file, int width, int height, Color background = {0, 0, 0, 1});

}  // namespace engine::ui
