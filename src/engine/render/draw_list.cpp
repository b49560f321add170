#include "engine/render/draw_list.hpp"

#include <cmath>

#include "engine/render/sprite_atlas.hpp"

namespace engine {

SDL_Color ToSDLColor(Color c, float alpha) {
  // Rounds halves up, as lround does for these non-negative values, without a library call for each
  // channel of every sprite; x - whole is exact below 256. NaN gives 0, as lround's cast to a byte did.
  auto byte = [](float v) {
    float x = math::Clamp01(v) * 255.0f;
    if (!(x >= 0.0f)) return Uint8{0};
    auto whole = static_cast<int>(x);
    return static_cast<Uint8>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

DrawList::DrawList(SDL_Renderer* renderer, SpriteAtlas& atlas, Mode mode)
    : renderer_(renderer), atlas_(atlas), mode_(mode) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

void DrawList::Bind(int image, float& u0, float& v0, float& du, float& dv) {
  int page = -1;
  u0 = v0 = du = dv = 0;
  if (image >= 0) {
    const AtlasImage& im = atlas_.image(image);
    page = im.page;
    u0 = im.u0, v0 = im.v0, du = im.du, dv = im.dv;
  }
  if (runs_.empty() || runs_.back().page != page) runs_.push_back(Run{page, vertices_.size(), indices_.size()});
}

bool DrawList::CopyUpright(int image, const Vec2 c[4], float u0, float v0, float u1, float v1, SDL_Color color) {
  // A flat quad parallel to the screen projects to a rectangle; upright and unmirrored, it is a plain
  // scaled blit, the software renderer's fastest draw. Turned or mirrored ones stay geometry: its
  // rotating copy is slower still than its triangles.
  Vec2 ex = c[2] - c[0];  // the picture's left-to-right edge
  Vec2 ey = c[0] - c[1];  // its bottom-to-top edge
  if (std::fabs(ex.y) > 0.01f || std::fabs(ey.x) > 0.01f || ex.x <= 0 || ey.y >= 0) return false;
  const AtlasImage& im = atlas_.image(image);
  SDL_Texture* tex = atlas_.PageTexture(renderer_, im.page);
  if (!tex) return true;
  SDL_Rect src{im.x + static_cast<int>(std::lround(u0 * im.w)), im.y + static_cast<int>(std::lround(v0 * im.h)),
               static_cast<int>(std::lround((u1 - u0) * im.w)), static_cast<int>(std::lround((v1 - v0) * im.h))};
  if (src.w <= 0 || src.h <= 0) return true;
  Flush();
  SDL_FRect dst{c[0].x, c[0].y, ex.x, -ey.y};
  SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(tex, color.a);
  SDL_RenderCopyF(renderer_, tex, &src, &dst);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  ++calls_;
  return true;
}

void DrawList::Quad(int image, const Vec2 c[4], float u0, float v0, float u1, float v1, SDL_Color color) {
  if (image < 0 || color.a == 0) return;
  if (mode_ == Mode::Copy && CopyUpright(image, c, u0, v0, u1, v1, color)) return;
  float pu, pv, du, dv;
  Bind(image, pu, pv, du, dv);
  const std::size_t base = vertices_.size(), at = indices_.size();
  const int first = static_cast<int>(base - runs_.back().firstVertex);
  const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v0, v1};
  // Grown once per quad and written in place: the sprite path's innermost loop.
  vertices_.resize(base + 4);
  SDL_Vertex* v = vertices_.data() + base;
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{c[i].x, c[i].y}, color, {pu + us[i] * du, pv + vs[i] * dv}};
  const int quad[6] = {0, 1, 2, 2, 1, 3};
  indices_.resize(at + 6);
  for (int k = 0; k < 6; ++k) indices_[at + static_cast<std::size_t>(k)] = first + quad[k];
}

void DrawList::Triangles(int image, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0) return;
  float pu, pv, du, dv;
  Bind(image, pu, pv, du, dv);
  int base = static_cast<int>(vertices_.size() - runs_.back().firstVertex);
  for (int i = 0; i < vertexCount; ++i) {
    SDL_Vertex v = vertices[i];
    v.tex_coord = {pu + v.tex_coord.x * du, pv + v.tex_coord.y * dv};
    vertices_.push_back(v);
  }
  if (indices) {
    for (int i = 0; i < indexCount; ++i)
      if (indices[i] >= 0 && indices[i] < vertexCount) indices_.push_back(base + indices[i]);
  } else {
    for (int i = 0; i < vertexCount - vertexCount % 3; ++i) indices_.push_back(base + i);
  }
}

void DrawList::Begin(SDL_Renderer* renderer, Mode mode) {
  Flush();
  renderer_ = renderer;
  mode_ = mode;
  calls_ = 0;
}

void DrawList::Flush() {
  // Uploads first: each page once, whatever was packed into it since its last upload.
  for (const Run& run : runs_)
    if (run.page >= 0 && atlas_.PageDirty(run.page)) atlas_.PageTexture(renderer_, run.page);
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const Run& run = runs_[i];
    const bool last = i + 1 == runs_.size();
    std::size_t vertexEnd = last ? vertices_.size() : runs_[i + 1].firstVertex;
    std::size_t indexEnd = last ? indices_.size() : runs_[i + 1].firstIndex;
    if (vertexEnd == run.firstVertex || indexEnd == run.firstIndex) continue;
    SDL_Texture* texture = run.page >= 0 ? atlas_.PageTexture(renderer_, run.page) : nullptr;
    if (run.page >= 0 && !texture) continue;  // no texture for the page (logged): its pictures are not drawn
    SDL_RenderGeometry(renderer_, texture, vertices_.data() + run.firstVertex, static_cast<int>(vertexEnd - run.firstVertex),
                       indices_.data() + run.firstIndex, static_cast<int>(indexEnd - run.firstIndex));
    ++calls_;
  }
  runs_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
