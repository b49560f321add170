#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

/// A decoded picture: RGBA bytes, 8 bits a channel, rows top to bottom with no padding.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// The most pixels a downloaded picture may have: a few megabytes of a flat PNG could otherwise
  /// ask for gigabytes once decoded.
  static constexpr std::size_t kMaxPixels = 4096u * 4096u;

  /// PNG or JPG bytes through SDL2_image; nothing, with error set, when they are neither, or when
  /// the size their header gives is empty or above kMaxPixels (read before anything is decoded).
  static std::optional<Picture> Decode(const std::string& bytes, std::string& error);
  /// A new SDL surface (RGBA32) holding a copy; the caller frees it. nullptr when SDL cannot make one.
  SDL_Surface* CreateSurface() const;
};

}  // namespace engine
