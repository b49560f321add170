#pragma once
#include <cstdint>
#include <string>

#include "engine/object/math.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::ui {

/// A texture the UI made for one renderer. It knows when its renderer has been forgotten (and so its
/// texture destroyed with it) and then never touches the texture again.
class OwnedTexture {
public:
  OwnedTexture() = default;
  OwnedTexture(const OwnedTexture&) = delete;
  OwnedTexture& operator=(const OwnedTexture&) = delete;
  ~OwnedTexture() { Reset(); }

  /// The texture when it belongs to this renderer and the renderer is still known, else nullptr.
  SDL_Texture* Get(SDL_Renderer* renderer) const;
  void Set(SDL_Renderer* renderer, SDL_Texture* texture);
  void Reset();

private:
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::uint64_t generation_ = 0;
};

/// The picture of an art file (assets/art/<path>, SVG or PNG) as a texture of this renderer, owned by
/// the UI's cache. SVG is rasterised at pixelWidth x pixelHeight when both are positive; PNG keeps its
/// own size. nullptr (with one log line per path) when the file is missing or unreadable.
SDL_Texture* LoadArtTexture(SDL_Renderer* renderer, const std::string& path, int pixelWidth = 0, int pixelHeight = 0);
/// The art's own size in pixels, (0, 0) when it cannot be read.
Vec2 ArtSize(const std::string& path);
/// The art decoded into a new surface (the caller frees it), or nullptr.
SDL_Surface* LoadArtSurface(const std::string& path, int pixelWidth = 0, int pixelHeight = 0);

/// Call before destroying a renderer the UI has drawn with: frees every texture made for it.
void ForgetRenderer(SDL_Renderer* renderer);
/// Drops the art cache (all renderers).
void ClearArtCache();

}  // namespace engine::ui
