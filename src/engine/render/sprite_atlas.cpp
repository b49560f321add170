#include "engine/render/sprite_atlas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/render/svg_size.hpp"

namespace engine {
namespace {
// Transparent gutter around each picture, so linear filtering never reads a neighbour.
constexpr int kPadding = 2;
constexpr Uint32 kPageFormat = SDL_PIXELFORMAT_ARGB8888;

bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// The reader needs the picture's own size from the <svg> element; without one it fails (and loses
// what it parsed), so such a file is turned away first with a clearer message.
bool SvgHasSize(const std::string& text) {
  std::size_t open = text.find("<svg");
  if (open == std::string::npos) return false;
  std::size_t close = text.find('>', open);
  if (close == std::string::npos) return false;
  std::string tag = text.substr(open, close - open);
  bool sized = tag.find("width") != std::string::npos && tag.find("height") != std::string::npos;
  return sized || tag.find("viewBox") != std::string::npos;
}

SDL_Surface* Decode(const std::string& bytes, bool svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = svg && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}
}  // namespace

SpriteAtlas::SpriteAtlas() = default;

SpriteAtlas::~SpriteAtlas() {
  DropTextures();
  for (auto& p : pages_) SDL_FreeSurface(p.surface);
}

int SpriteAtlas::SizeStep(float pixelHeight) {
  // Steps of √2 from the smallest: a zoom re-rasterises a picture only when it crosses a step.
  const float lo = kMinImageSide;
  float h = std::clamp(pixelHeight, lo, static_cast<float>(kMaxImageSide));
  float k = std::ceil(std::log2(h / lo) * 2.0f - 1e-4f);
  return std::min(kMaxImageSide, static_cast<int>(std::lround(lo * std::pow(2.0, k / 2.0))));
}

SpriteAtlas::Picture& SpriteAtlas::Load(const std::string& path) {
  auto [it, fresh] = pictures_.try_emplace(path);
  Picture& pic = it->second;
  if (!fresh) return pic;
  auto bytes = Resources::ReadText("art/" + path);
  if (!bytes) {
    Log::Error("Sprite 'art/" + path + "' not found; nothing drawn");
    return pic;
  }
  pic.svg = EndsWith(path, ".svg");
  pic.bytes = std::move(*bytes);
  if (pic.svg && !SvgHasSize(pic.bytes)) {
    Log::Error("Sprite 'art/" + path + "' is not an SVG with a size (<svg width height>); nothing drawn");
    pic.bytes.clear();
    return pic;
  }
  // Drawing a whole picture only to learn its size cost a level's load more than all else: the
  // root element says it, and the decoder is asked only where it does not.
  if (pic.svg && ReadSvgSize(pic.bytes, pic.width, pic.height)) {
    pic.ok = true;
    return pic;
  }
  SDL_Surface* s = Decode(pic.bytes, pic.svg, 0, 0);
  if (!s) {
    Log::Error("Sprite 'art/" + path + "' does not decode (" + IMG_GetError() + "); nothing drawn");
    pic.bytes.clear();
    return pic;
  }
  pic.ok = true;
  pic.width = s->w;
  pic.height = s->h;
  if (!pic.svg) {
    pic.fixedImage = Pack(s);
    pic.bytes.clear();
  }
  SDL_FreeSurface(s);
  return pic;
}

bool SpriteAtlas::NaturalSize(const std::string& path, int& width, int& height) {
  Picture& pic = Load(path);
  width = pic.width;
  height = pic.height;
  return pic.ok;
}

int SpriteAtlas::Image(const std::string& path, float pixelHeight) {
  Picture& pic = Load(path);
  if (!pic.ok) return -1;
  if (!pic.svg) return pic.fixedImage;
  int h = SizeStep(pixelHeight);
  auto key = std::make_pair(path, h);
  if (auto it = rasterised_.find(key); it != rasterised_.end()) return it->second;
  float aspect = static_cast<float>(pic.width) / static_cast<float>(std::max(pic.height, 1));
  int w = std::max(static_cast<int>(std::lround(h * aspect)), 1);
  int rh = h;
  if (w > kMaxImageSide) {  // a wide picture: keep its shape, give up some height
    rh = std::max(static_cast<int>(std::lround(static_cast<float>(h) * kMaxImageSide / w)), 1);
    w = kMaxImageSide;
  }
  SDL_Surface* s = Decode(pic.bytes, true, w, rh);
  int id = -1;
  if (s) {
    id = Pack(s);
    SDL_FreeSurface(s);
  } else {
    Log::Error("Sprite 'art/" + path + "' does not rasterise at " + std::to_string(w) + "x" + std::to_string(rh));
  }
  rasterised_[key] = id;
  return id;
}

int SpriteAtlas::AddSurface(SDL_Surface* surface) { return surface ? Pack(surface) : -1; }

int SpriteAtlas::Pack(SDL_Surface* source) {
  int w = std::min(source->w, kMaxImageSide), h = std::min(source->h, kMaxImageSide);
  int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  int pageIndex = -1;
  // Shelf packing: fill rows left to right, open a new row below when one is full.
  for (int i = 0; i < static_cast<int>(pages_.size()) && pageIndex < 0; ++i) {
    Page& p = pages_[static_cast<std::size_t>(i)];
    if (p.surface->w != kPageSize) continue;
    if (p.shelfX + pw > kPageSize) {
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    if (p.shelfX + pw <= kPageSize && p.shelfY + ph <= kPageSize) pageIndex = i;
  }
  if (pageIndex < 0) {
    bool own = pw > kPageSize / 2 || ph > kPageSize / 2;
    int side = own ? std::max(pw, ph) : kPageSize;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, own ? pw : side, own ? ph : side, 32, kPageFormat);
    if (!surface) {
      Log::Error(std::string("No memory for an atlas page: ") + SDL_GetError());
      return -1;
    }
    SDL_FillRect(surface, nullptr, 0);
    Page page{surface};
    page.dirtyX1 = surface->w, page.dirtyY1 = surface->h;
    pages_.push_back(page);
    pageIndex = static_cast<int>(pages_.size()) - 1;
  }
  Page& p = pages_[static_cast<std::size_t>(pageIndex)];
  SDL_Rect dst{p.shelfX + kPadding, p.shelfY + kPadding, w, h};
  SDL_Rect src{0, 0, w, h};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, &src, p.surface, &dst);
  p.shelfX += pw;
  p.shelfHeight = std::max(p.shelfHeight, ph);
  int x0 = dst.x - kPadding, y0 = dst.y - kPadding, x1 = x0 + pw, y1 = y0 + ph;
  if (!p.dirty) {
    p.dirtyX0 = x0, p.dirtyY0 = y0, p.dirtyX1 = x1, p.dirtyY1 = y1;
  } else {
    p.dirtyX0 = std::min(p.dirtyX0, x0), p.dirtyY0 = std::min(p.dirtyY0, y0);
    p.dirtyX1 = std::max(p.dirtyX1, x1), p.dirtyY1 = std::max(p.dirtyY1, y1);
  }
  p.dirty = true;
  const float pageW = static_cast<float>(p.surface->w), pageH = static_cast<float>(p.surface->h);
  images_.push_back(AtlasImage{pageIndex, dst.x, dst.y, w, h, static_cast<float>(dst.x) / pageW,
                               static_cast<float>(dst.y) / pageH, static_cast<float>(w) / pageW,
                               static_cast<float>(h) / pageH});
  return static_cast<int>(images_.size()) - 1;
}

SDL_Texture* SpriteAtlas::PageTexture(SDL_Renderer* renderer, int page) {
  if (page < 0 || page >= pageCount()) return nullptr;
  Page& p = pages_[static_cast<std::size_t>(page)];
  if (p.texture && p.owner != renderer) {
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  if (!p.texture) {
    p.texture = SDL_CreateTexture(renderer, kPageFormat, SDL_TEXTUREACCESS_STATIC, p.surface->w, p.surface->h);
    if (!p.texture) {
      Log::Error(std::string("Atlas page texture failed: ") + SDL_GetError());
      return nullptr;
    }
    p.owner = renderer;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.dirty = true;
    p.dirtyX0 = p.dirtyY0 = 0;
    p.dirtyX1 = p.surface->w, p.dirtyY1 = p.surface->h;
  }
  if (p.dirty) {
    SDL_Rect r{p.dirtyX0, p.dirtyY0, std::min(p.dirtyX1, p.surface->w) - p.dirtyX0,
               std::min(p.dirtyY1, p.surface->h) - p.dirtyY0};
    const auto* first = static_cast<const Uint8*>(p.surface->pixels) + r.y * p.surface->pitch + r.x * 4;
    if (r.w > 0 && r.h > 0) SDL_UpdateTexture(p.texture, &r, first, p.surface->pitch);
    p.dirty = false;
  }
  return p.texture;
}

void SpriteAtlas::PageSize(int page, int& width, int& height) const {
  const SDL_Surface* s = pages_[static_cast<std::size_t>(page)].surface;
  width = s->w;
  height = s->h;
}

void SpriteAtlas::DropTextures() {
  for (auto& p : pages_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    p.owner = nullptr;
  }
}

}  // namespace engine
