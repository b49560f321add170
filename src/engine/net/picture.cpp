#include "engine/net/picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

unsigned Byte(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned Be16(const std::string& b, std::size_t i) { return Byte(b, i) << 8 | Byte(b, i + 1); }
std::uint32_t Be32(const std::string& b, std::size_t i) { return static_cast<std::uint32_t>(Be16(b, i)) << 16 | Be16(b, i + 2); }

/// The width and height a PNG's header or a JPEG's frame marker gives; false when the bytes are
/// neither, or end before saying.
bool HeaderSize(const std::string& b, std::uint64_t& w, std::uint64_t& h) {
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  if (b.size() >= 24 && b.compare(0, 8, kPng, 8) == 0 && b.compare(12, 4, "IHDR") == 0) {
    w = Be32(b, 16);
    h = Be32(b, 20);
    return true;
  }
  if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (Byte(b, i) != 0xFF) return false;
    unsigned marker = Byte(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
      i += 2;
      continue;
    }
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return false;
      h = Be16(b, i + 5);
      w = Be16(b, i + 7);
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // the picture starts before any frame size
    i += 2 + Be16(b, i + 2);
  }
  return false;
}

}  // namespace

std::optional<Picture> Picture::Decode(const std::string& bytes, std::string& error) {
  std::uint64_t w = 0, h = 0;
  if (!HeaderSize(bytes, w, h)) {
    error = "not a picture: neither PNG nor JPEG";
    return std::nullopt;
  }
  if (w == 0 || h == 0 || w * h > kMaxPixels) {
    error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels refused";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = std::string("not a picture: ") + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("picture cannot be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  Picture p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < p.height; ++y)
    std::memcpy(p.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                static_cast<std::size_t>(p.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return p;
}

SDL_Surface* Picture::CreateSurface() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4,
                static_cast<std::size_t>(width) * 4);
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace engine
