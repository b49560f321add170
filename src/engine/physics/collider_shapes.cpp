/*
 * Turns the stored size, radius or points of a collider into Box2D shapes. A setter stores its
 * values and calls Rebuild; BuildShapes then adds the offset, takes the points through the
 * ColliderFrame and hands finished shapes to the ShapeSink. Outlines that are too small or too
 * short yield no shape. Mirroring frames need care, because polygons and one-sided chains depend
 * on winding.
 */
#include "engine/physics/collider_shapes.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/polygon_split.hpp"

namespace engine {

using physics_detail::ToB2;

namespace {
void AddPolygon(const std::vector<Vec2>& ccw, ShapeSink& sink) {
  if (!physics_detail::UsablePiece(ccw)) return;
  b2Vec2 v[b2_maxPolygonVertices];
  // The clamp keeps v from being overrun; a longer outline would lose its tail, so
  // PolygonCollider2D splits to this limit first.
  int n = static_cast<int>(std::min<std::size_t>(ccw.size(), b2_maxPolygonVertices));
  for (int i = 0; i < n; ++i) v[i] = ToB2(ccw[i]);
  b2PolygonShape shape;
  shape.Set(v, n);
  sink.Add(shape);
}

std::vector<Vec2> Mapped(const ColliderFrame& frame, const std::vector<Vec2>& local, Vec2 offset) {
  std::vector<Vec2> out;
  out.reserve(local.size());
  for (Vec2 p : local) out.push_back(frame.Apply(p + offset));
  return out;
}

// Box2D needs its chain and edge vertices apart by more than its linear slop.
std::vector<Vec2> Spaced(const std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  // Distance is taken from the last point kept, so tiny steps add up: with a slop of 0.005, x = 0,
  // 0.006, 0.012 keeps 0 and 0.012.
  for (Vec2 p : pts)
    if (out.empty() || Vec2::Distance(out.back(), p) > 2 * b2_linearSlop) out.push_back(p);
  return out;
}
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const {
  Vec2 h = size_ * 0.5f;
  std::vector<Vec2> corners = Mapped(frame, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, offset_);
  // The corners are listed counter-clockwise; a negative determinant mirrors them to clockwise, so
  // the order is turned back.
  if (frame.Det() < 0) std::reverse(corners.begin(), corners.end());
  AddPolygon(corners, sink);
}

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  Rebuild();
}

void CircleCollider2D::BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const {
  float r = radius_ * frame.RadiusScale();
  // The negated test also drops a NaN radius, along with zero and tiny ones.
  if (!(r > b2_linearSlop)) return;
  b2CircleShape shape;
  shape.m_p = ToB2(frame.Apply(offset_));
  shape.m_radius = r;
  sink.Add(shape);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void PolygonCollider2D::BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const {
  auto pieces = physics_detail::SplitConvex(Mapped(frame, points_, offset_), b2_maxPolygonVertices);
  pieces_ = pieces.size();
  if (pieces.empty() && points_.size() >= 3)
    Log::Warning("PolygonCollider2D on '" + gameObject().Path() + "': outline gives no usable shape");
  for (auto& piece : pieces) AddPolygon(piece, sink);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider2D::BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const {
  std::vector<Vec2> pts = Spaced(Mapped(frame, points_, offset_));
  // Comparing i + 1 avoids the unsigned wrap of size() - 1 on an empty list; four points give
  // three edges.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
    sink.Add(shape);
  }
}

void ChainCollider2D::SetPoints(std::vector<Vec2> points, bool loop) {
  points_ = std::move(points);
  loop_ = loop;
  Rebuild();
}

void ChainCollider2D::BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const {
  std::vector<Vec2> pts = Spaced(Mapped(frame, points_, offset_));
  // A mirroring scale would turn the solid side over; keep it where it was drawn.
  if (frame.Det() < 0) std::reverse(pts.begin(), pts.end());
  // CreateLoop adds the closing edge itself, so a last point repeating the first would make that
  // edge too short.
  if (loop_ && pts.size() > 2 && Vec2::Distance(pts.front(), pts.back()) <= 2 * b2_linearSlop) pts.pop_back();
  if (pts.size() < (loop_ ? 3u : 2u)) return;
  std::vector<b2Vec2> v;
  for (Vec2 p : pts) v.push_back(ToB2(p));
  b2ChainShape shape;
  int n = static_cast<int>(v.size());
  if (loop_) {
    shape.CreateLoop(v.data(), n);
  } else {
    // Ghost ends continue the first and last segments, so nothing catches on the ends.
    b2Vec2 prev = v[0] + (v[0] - v[1]);
    // For points (0.5, 0) and (-0.5, 0), prev is (1.5, 0) and next is (-1.5, 0). The size check
    // above makes v[1] and v[n - 2] valid.
    b2Vec2 next = v[n - 1] + (v[n - 1] - v[n - 2]);
    shape.CreateChain(v.data(), n, prev, next);
  }
  sink.Add(shape);
}

}  // namespace engine
