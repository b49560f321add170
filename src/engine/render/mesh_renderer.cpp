/*
 * Turns meshes and line strips into screen-space triangles for the draw list. Computing the bounds
 * also stores the world-space points in world_, and drawing projects those stored points, so
 * ComputeBounds has to run before Draw whenever the points or the transform change. A mesh brings
 * its own indices; a line builds two vertices per point and the triangles between them.
 */
#include "engine/render/mesh_renderer.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace engine {

Bounds MeshRenderer::ComputeBounds() {
  const Transform& t = transform();
  world_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) world_[i] = t.TransformPoint(vertices[i]);
  // With no points, the box shrinks to the object's position.
  if (world_.empty()) return Bounds{t.position(), t.position()};
  return Bounds::Around(world_.data(), world_.size());
}

void MeshRenderer::Draw(DrawContext& ctx) {
  if (world_.empty() || triangles.size() < 3) return;
  int image = -1;
  if (!sprite.empty()) {
    image = ctx.atlas.Image(sprite, ctx.projection.height);
    if (image < 0) return;
  }
  screen_.resize(world_.size());
  for (std::size_t i = 0; i < world_.size(); ++i) {
    Vec3 p = ctx.projection.WorldToScreen(world_[i]);
    Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
    screen_[i] = SDL_Vertex{{p.x, p.y}, ToSDLColor((i < colors.size() ? colors[i] : color) * material.color), {uv.x, uv.y}};
  }
  // An incomplete triangle at the end is left out: 8 indices draw as 6.
  std::size_t count = triangles.size() - triangles.size() % 3;
  ctx.list.Triangles(image, screen_.data(), static_cast<int>(screen_.size()), triangles.data(), static_cast<int>(count));
}

// An index out of range is ignored; the list does not grow to fit it.
void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) points[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points[static_cast<std::size_t>(index)] : Vec3{};
}

Bounds LineRenderer::ComputeBounds() {
  const Transform& t = transform();
  world_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) world_[i] = useWorldSpace ? points[i] : t.TransformPoint(points[i]);
  if (world_.empty()) return Bounds{t.position(), t.position()};
  Bounds b = Bounds::Around(world_.data(), world_.size());
  float pad = std::max(startWidth, endWidth) * 0.5f;
  b.min -= Vec3{pad, pad, 0};
  b.max += Vec3{pad, pad, 0};
  return b;
}

void LineRenderer::Draw(DrawContext& ctx) {
  std::size_t n = world_.size();
  if (n < 2) return;
  std::vector<Vec2> p(n);
  std::vector<float> halfWidth(n), along(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    Vec3 s = ctx.projection.WorldToScreen(world_[i]);
    p[i] = {s.x, s.y};
    // Length is measured in screen pixels, so width and colour blend along the line as seen, not
    // along its world length.
    if (i > 0) along[i] = along[i - 1] + Vec2::Distance(p[i], p[i - 1]);
  }
  // Keeps the division below finite when the points all land on one pixel; t is then 0 and the
  // start width and colour apply.
  float total = std::max(along[n - 1], 1e-4f);
  screen_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    float t = along[i] / total;
    // Clamped to the near distance, so a point at or behind the eye does not get an endless or
    // negative width.
    float depth = std::max(world_[i].z - ctx.projection.eye.z, ctx.projection.nearClip);
    float hw = math::Lerp(startWidth, endWidth, t) * 0.5f * ctx.projection.PixelsPerUnit(depth);
    // Mitred joints: the offset follows the mean of the two segment normals, lengthened so the strip
    // keeps its width, but never past three widths at a sharp bend.
    Vec2 dPrev = i > 0 ? (p[i] - p[i - 1]).Normalized() : Vec2{};
    Vec2 dNext = i + 1 < n ? (p[i + 1] - p[i]).Normalized() : Vec2{};
    Vec2 nPrev{-dPrev.y, dPrev.x}, nNext{-dNext.y, dNext.x};
    Vec2 normal = (i == 0) ? nNext : (i + 1 == n) ? nPrev : (nPrev + nNext).Normalized();
    // Where the line doubles straight back the two normals cancel and leave no direction to offset
    // in, so one segment's own normal is used.
    if (normal.SqrLength() < 1e-8f) normal = i > 0 ? nPrev : nNext;
    float cosHalf = Vec2::Dot(normal, i > 0 ? nPrev : nNext);
    // cosHalf is the cosine of half the turn: a right-angle bend gives about 0.71 and an offset of
    // 1.41 hw. The floor of 0.34 stops it near 2.9 hw.
    float miter = hw / std::max(cosHalf, 0.34f);
    SDL_Color c = ToSDLColor(Color::Lerp(startColor, endColor, t) * material.color);
    Vec2 a = p[i] + normal * miter, b = p[i] - normal * miter;
    screen_.push_back(SDL_Vertex{{a.x, a.y}, c, {0, 0}});
    screen_.push_back(SDL_Vertex{{b.x, b.y}, c, {0, 0}});
    if (i + 1 < n) {
      int k = static_cast<int>(2 * i);
      // Point i owns vertices 2i and 2i + 1, one on each side. For i = 1 the triangles are 2, 3, 4
      // and 4, 3, 5.
      for (int q : {k, k + 1, k + 2, k + 2, k + 1, k + 3}) indices_.push_back(q);
    }
  }
  ctx.list.Triangles(-1, screen_.data(), static_cast<int>(screen_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
