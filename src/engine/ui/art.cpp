/*
 * Turns art files into SDL surfaces and textures and tracks which textures may still be used. A
 * load reads the file into memory, rewrites the root tag of an SVG when a size is asked for,
 * decodes the bytes and caches the texture by renderer, path and size. Each renderer met here gets
 * a generation number, which OwnedTexture compares before it hands out or destroys its texture.
 * ForgetRenderer has to run while the renderer still exists, since it destroys the cached textures
 * before it drops the number.
 */
#include "engine/ui/art.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <map>
#include <cctype>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/render/svg_size.hpp"

namespace engine::ui {
namespace {

// The renderers in use, each with its generation; an address missing here counts as forgotten.
std::map<SDL_Renderer*, std::uint64_t>& Generations() {
  static std::map<SDL_Renderer*, std::uint64_t> g;
  return g;
}

// Numbers are not reused, so a new renderer that happens to get a freed one's address is told
// apart: forgotten as 3, the address comes back with a higher number, and textures stamped 3 stay
// stale.
std::uint64_t GenerationOf(SDL_Renderer* r) {
  static std::uint64_t next = 0;
  auto& g = Generations();
  auto it = g.find(r);
  if (it == g.end()) it = g.emplace(r, ++next).first;
  return it->second;
}

bool StillKnown(SDL_Renderer* r, std::uint64_t generation) {
  auto& g = Generations();
  auto it = g.find(r);
  return it != g.end() && it->second == generation;
}

using ArtKey = std::tuple<SDL_Renderer*, std::string, int, int>;
std::map<ArtKey, SDL_Texture*>& ArtCache() {
  static std::map<ArtKey, SDL_Texture*> cache;
  return cache;
}

// The path alone is the key, so a second, different problem with the same path is not logged.
void LogOnce(const std::string& path, const std::string& why) {
  static std::set<std::string> logged;
  if (logged.insert(path).second) Log::Warning("UI art '" + path + "' " + why);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Finds attribute `name` in an element's opening tag: the span from the space before it to its
/// closing quote, and its value. npos when absent.
std::size_t FindAttribute(const std::string& tag, const std::string& name, std::size_t& end, std::string& value) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // Whitespace must come before the name, so "width" is not found inside "stroke-width".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos) return std::string::npos;
    value = tag.substr(i + 1, close - i - 1);
    end = close + 1;
    // The span starts at the space: in <svg width="10" the name is at 5, so this returns 4 with
    // end at 15, and erasing the span leaves just <svg.
    return at - 1;
  }
  return std::string::npos;
}

/// Removes the attribute and returns its value ("" when absent).
std::string TakeAttribute(std::string& tag, const std::string& name) {
  std::size_t end = 0;
  std::string value;
  std::size_t from = FindAttribute(tag, name, end, value);
  if (from == std::string::npos) return {};
  tag.erase(from, end - from);
  return value;
}

/// Our SVG decoder draws a document at its own width and height; to get another size, the root
/// element is given that size and a view box of the original one.
std::string ResizeSvg(const std::string& svg, int w, int h) {
  std::size_t start = svg.find("<svg");
  if (start == std::string::npos) return svg;
  std::size_t end = svg.find('>', start);
  if (end == std::string::npos) return svg;
  std::string tag = svg.substr(start, end - start);
  // The old size has to leave the tag before the new one goes in, because XML does not allow an
  // attribute twice.
  std::string oldW = TakeAttribute(tag, "width"), oldH = TakeAttribute(tag, "height");
  TakeAttribute(tag, "preserveAspectRatio");
  std::size_t vbEnd = 0;
  std::string viewBox;
  bool hasViewBox = FindAttribute(tag, "viewBox", vbEnd, viewBox) != std::string::npos;
  std::string extra = " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
  // An existing view box is kept, as it already maps the drawing. Without one, the old size
  // becomes the box: atof stops at the unit, so "64px" and "32" give a box 64 wide and 32 high.
  if (!hasViewBox && !oldW.empty() && !oldH.empty())
    extra += " viewBox=\"0 0 " + std::to_string(std::atof(oldW.c_str())) + " " + std::to_string(std::atof(oldH.c_str())) + "\"";
  extra += " preserveAspectRatio=\"none\"";  // drawn stretched to its rectangle, like every picture
  // Offset 4 is just behind "<svg", ahead of the remaining attributes.
  tag.insert(4, extra);
  return svg.substr(0, start) + tag + svg.substr(end);
}

// The match is case-sensitive and needs a character before the dot: "a.svg" passes, "a.SVG" and
// ".svg" do not.
bool IsSvg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

}  // namespace

SDL_Texture* OwnedTexture::Get(SDL_Renderer* renderer) const {
  if (!texture_ || renderer != renderer_ || !StillKnown(renderer_, generation_)) return nullptr;
  return texture_;
}

void OwnedTexture::Set(SDL_Renderer* renderer, SDL_Texture* texture) {
  // The old texture must go first, while the renderer and generation that belong to it are still
  // stored.
  Reset();
  texture_ = texture;
  renderer_ = renderer;
  generation_ = renderer ? GenerationOf(renderer) : 0;
}

void OwnedTexture::Reset() {
  // For a forgotten renderer the pointer is only dropped, because SDL destroys a renderer's
  // textures along with it.
  if (texture_ && StillKnown(renderer_, generation_)) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

SDL_Surface* LoadArtSurface(const std::string& path, int pixelWidth, int pixelHeight) {
  std::filesystem::path file = Resources::Root() / "art" / path;
  auto bytes = ReadFile(file);
  if (!bytes) {
    LogOnce(path, "is missing (" + file.string() + ")");
    return nullptr;
  }
  if (IsSvg(path) && pixelWidth > 0 && pixelHeight > 0) *bytes = ResizeSvg(*bytes, pixelWidth, pixelHeight);
  // The stream reads straight from bytes, which must outlive the decoding. The 1 passed below
  // makes SDL_image close the stream, also when decoding fails.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) LogOnce(path, std::string("cannot be decoded: ") + IMG_GetError());
  return s;
}

SDL_Texture* LoadArtTexture(SDL_Renderer* renderer, const std::string& path, int pixelWidth, int pixelHeight) {
  if (!renderer || path.empty()) return nullptr;
  // Other formats ignore the requested size, so requests for different sizes share one cache
  // entry.
  if (!IsSvg(path)) pixelWidth = pixelHeight = 0;
  GenerationOf(renderer);
  ArtKey key{renderer, path, pixelWidth, pixelHeight};
  auto& cache = ArtCache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = LoadArtSurface(path, pixelWidth, pixelHeight)) {
    tex = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else LogOnce(path, std::string("has no texture: ") + SDL_GetError());
  }
  cache[key] = tex;  // failures too: one log line, no retry every frame
  return tex;
}

// Tries the size an SVG declares first and decodes the picture only when that gives nothing or the
// file is no SVG. The result is kept for the rest of the run, (0, 0) for unreadable art included.
Vec2 ArtSize(const std::string& path) {
  static std::map<std::string, Vec2> sizes;
  if (auto it = sizes.find(path); it != sizes.end()) return it->second;
  Vec2 size;
  int w = 0, h = 0;
  std::optional<std::string> text;
  if (IsSvg(path) && (text = ReadFile(Resources::Root() / "art" / path)) && ReadSvgSize(*text, w, h)) {
    size = {static_cast<float>(w), static_cast<float>(h)};
  } else if (SDL_Surface* s = LoadArtSurface(path)) {
    size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
  }
  sizes[path] = size;
  return size;
}

void ForgetRenderer(SDL_Renderer* renderer) {
  auto& cache = ArtCache();
  for (auto it = cache.begin(); it != cache.end();) {
    if (std::get<0>(it->first) == renderer) {
      if (it->second) SDL_DestroyTexture(it->second);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
  // From here on an OwnedTexture of this renderer returns nullptr and no longer destroys its
  // texture.
  Generations().erase(renderer);
}

// Pointers that LoadArtTexture returned earlier are invalid afterwards. The generations stay, so
// OwnedTextures are not affected.
void ClearArtCache() {
  for (auto& [key, tex] : ArtCache())
    if (tex) SDL_DestroyTexture(tex);
  ArtCache().clear();
}

}  // namespace engine::ui
