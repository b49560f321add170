#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/content/resources.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/time/time.hpp"

namespace engine {

void SpriteRenderer::Refresh() {
  if (loaded_ == sprite) return;
  loaded_ = sprite;
  quad_.Reset();
  haveCorners_ = false;  // the natural size may differ
  ok_ = false;
  naturalW_ = naturalH_ = 0;
  RenderSystem* rs = RenderSystem::Current();
  if (!sprite.empty() && rs) ok_ = rs->atlas().NaturalSize(sprite, naturalW_, naturalH_);
}

Vec2 SpriteRenderer::worldSize() {
  Refresh();
  return SizeOfLoaded();
}

Vec2 SpriteRenderer::SizeOfLoaded() const {
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  Vec2 natural{naturalW_ / ppu, naturalH_ / ppu};
  if (size.x > 0 && size.y > 0) return size;
  if (naturalW_ <= 0 || naturalH_ <= 0) return size;
  if (size.x > 0) return {size.x, size.x * natural.y / natural.x};
  if (size.y > 0) return {size.y * natural.x / natural.y, size.y};
  return natural;
}

SpriteRenderer::CornerInputs SpriteRenderer::CurrentInputs() const {
  return {transform().worldVersion(), std::bit_cast<std::uint32_t>(size.x), std::bit_cast<std::uint32_t>(size.y),
          std::bit_cast<std::uint32_t>(pixelsPerUnit), std::bit_cast<std::uint32_t>(fillAmount), fillOrigin};
}

Bounds SpriteRenderer::ComputeBounds() {
  // Most sprites stand still from frame to frame: keep their corners until something they come from changes.
  Refresh();
  CornerInputs inputs = CurrentInputs();
  if (haveCorners_ && inputs == madeFrom_) return cornerBounds_;
  Vec2 s = SizeOfLoaded();
  float fill = math::Clamp01(fillAmount);
  float x0 = -s.x * 0.5f, x1 = s.x * 0.5f, y0 = -s.y * 0.5f, y1 = s.y * 0.5f;
  u0_ = 0, u1_ = 1, v0_ = 0, v1_ = 1;
  // The fixed edge keeps its place and its part of the picture; the other edge moves in and the
  // picture is cut there, never stretched.
  switch (fillOrigin) {
    case FillOrigin::Left: x1 = x0 + s.x * fill; u1_ = fill; break;
    case FillOrigin::Right: x0 = x1 - s.x * fill; u0_ = 1 - fill; break;
    case FillOrigin::Top: y0 = y1 - s.y * fill; v1_ = fill; break;
    case FillOrigin::Bottom: y1 = y0 + s.y * fill; v0_ = 1 - fill; break;
  }
  // The transform is affine: its origin and two axes give every corner.
  const Transform& t = transform();
  Vec3 o = t.TransformPoint({0, 0, 0});
  Vec3 ex = t.TransformPoint({1, 0, 0}) - o, ey = t.TransformPoint({0, 1, 0}) - o;
  corners_[0] = o + ex * x0 + ey * y1;
  corners_[1] = o + ex * x0 + ey * y0;
  corners_[2] = o + ex * x1 + ey * y1;
  corners_[3] = o + ex * x1 + ey * y0;
  cornerBounds_ = Bounds::Around(corners_, 4);
  madeFrom_ = inputs;
  haveCorners_ = true;
  return cornerBounds_;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  // The frame computed the bounds just before, which brought the picture and the corners up to date.
  if (!ok_ || fillAmount <= 0) return;
  quad_.Draw(ctx, sprite, corners_, u0_, v0_, u1_, v1_, ToSDLColor(color * material.color, alpha));
}

void SpriteRenderer::Prepare(DrawContext& ctx) {
  Refresh();
  if (!ok_ || fillAmount <= 0) return;
  ComputeBounds();  // the corners, where the object stands now
  PictureQuad::Prepare(ctx, sprite, corners_, v0_, v1_);
}

std::vector<std::string> SpriteFrames::FramesIn(const std::string& folder, const std::string& prefix) {
  std::string dir = "art/" + folder;
  std::vector<std::string> out;
  for (const char* ext : {".svg", ".png"}) {
    for (const std::string& path : Resources::Source().List(dir, ext)) {
      std::string name = path.substr(path.find_last_of('/') + 1);
      if (name.rfind(prefix, 0) == 0) out.push_back(path.substr(4));  // drop "art/"
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

void SpriteFrames::Start() {
  if (frames.empty() && !folder.empty()) frames = FramesIn(folder, prefix);
  if (playOnStart) Play();
}

void SpriteFrames::Play() {
  playing_ = true;
  elapsed_ = 0;
  ShowFrame(0);
}

void SpriteFrames::ShowFrame(int index) {
  if (frames.empty()) return;
  index_ = std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = frames[static_cast<std::size_t>(index_)];
}

void SpriteFrames::Update() {
  if (!playing_ || frames.size() < 2 || frameTime <= 0) return;
  elapsed_ += Time::delta;
  while (elapsed_ >= frameTime && playing_) {
    elapsed_ -= frameTime;
    int next = index_ + 1;
    if (next >= static_cast<int>(frames.size())) {
      if (!loop) {
        playing_ = false;
        break;
      }
      next = 0;
    }
    ShowFrame(next);
  }
}

}  // namespace engine
