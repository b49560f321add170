/*
 * Turns an outline into strictly convex, counter-clockwise pieces. SplitConvex cleans the points,
 * fixes their winding, and returns them as one piece if they are already convex and few enough.
 * Otherwise it clips ears into triangles and merges neighbours. Triangles and merged pieces are
 * lists of indices into the same cleaned points, so a shared edge is found by comparing indices,
 * not coordinates. The winding must be settled first, because the ear and convexity tests accept
 * only left turns.
 */
#include "engine/physics/polygon_split.hpp"

#include <algorithm>

namespace engine::physics_detail {
namespace {

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1, twice the triangle's area.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, negative for a clockwise outline.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Box2D welds points closer than half its linear slop (0.005 m); keep well clear of that.
constexpr float kWeld = 0.005f;
constexpr float kMinArea = 1e-5f;

std::vector<Vec2> Cleaned(const std::vector<Vec2>& in) {
  std::vector<Vec2> out;
  for (Vec2 p : in)
    if (out.empty() || Vec2::Distance(out.back(), p) > kWeld) out.push_back(p);
  while (out.size() > 1 && Vec2::Distance(out.front(), out.back()) <= kWeld) out.pop_back();
  // Collinear points would make a piece that is not strictly convex.
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      Vec2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
      // The tolerance grows with the distance from a to c once that exceeds 1, as the cross
      // product does.
      if (std::fabs(Cross(a, b, c)) <= 1e-7f * std::max(1.0f, Vec2::Distance(a, c))) {
        out.erase(out.begin() + static_cast<long>(i));
        changed = true;
        // Removing a point gives its neighbours new corners, so the scan starts over.
        break;
      }
    }
  }
  return out;
}

bool Convex(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
  return true;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching an
// ear's border blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over indices of a counter-clockwise outline.
std::vector<std::vector<std::size_t>> Triangulate(const std::vector<Vec2>& p) {
  std::vector<std::size_t> idx(p.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::vector<std::vector<std::size_t>> tris;
  std::size_t guard = 0;
  while (idx.size() > 3 && guard < p.size() * p.size()) {
    ++guard;
    bool clipped = false;
    for (std::size_t i = 0; i < idx.size(); ++i) {
      std::size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      if (Cross(p[ia], p[ib], p[ic]) <= 0) continue;
      bool blocked = false;
      for (std::size_t j : idx)
        if (j != ia && j != ib && j != ic && InTriangle(p[j], p[ia], p[ib], p[ic])) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      tris.push_back({ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple outline: keep what we have
  }
  // After an early stop more than three indices remain, and that remainder is not emitted.
  if (idx.size() == 3) tris.push_back(idx);
  return tris;
}

// Joins two pieces that share the edge (u, v) when the union stays convex and small enough.
bool TryMerge(std::vector<std::size_t>& a, const std::vector<std::size_t>& b, const std::vector<Vec2>& pts,
              std::size_t maxVertices) {
  // The shared edge's two points are in both pieces: two triangles make 3 + 3 - 2 = 4.
  if (a.size() + b.size() - 2 > maxVertices) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::size_t u = a[i], v = a[(i + 1) % a.size()];
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Both pieces wind the same way, so they run along the shared edge in opposite directions.
      if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
      // Splices b's other points in between u and v: {0,1,2} and {0,2,3} share 2-0 and give
      // {0,1,2,3}.
      std::vector<std::size_t> merged(a.begin(), a.begin() + static_cast<long>(i) + 1);
      for (std::size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
      merged.insert(merged.end(), a.begin() + static_cast<long>(i) + 1, a.end());
      std::vector<Vec2> poly;
      for (std::size_t m : merged) poly.push_back(pts[m]);
      if (!Convex(poly)) return false;
      a = std::move(merged);
      return true;
    }
  }
  return false;
}

}  // namespace

bool UsablePiece(const std::vector<Vec2>& piece) {
  if (piece.size() < 3) return false;
  for (std::size_t i = 0; i < piece.size(); ++i)
    for (std::size_t j = i + 1; j < piece.size(); ++j)
      if (Vec2::Distance(piece[i], piece[j]) <= kWeld) return false;
  return Convex(piece) && SignedArea(piece) > kMinArea;
}

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& outline, std::size_t maxVertices) {
  std::vector<Vec2> pts = Cleaned(outline);
  if (pts.size() < 3) return {};
  if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (pts.size() <= maxVertices && Convex(pts)) {
    if (!UsablePiece(pts)) return {};
    return {pts};
  }

  std::vector<std::vector<std::size_t>> pieces = Triangulate(pts);
  // Greedy merging of neighbours; for game outlines this comes close to the fewest pieces.
  bool merged = true;
  // Each merge removes one piece, so this ends; the search restarts because a grown piece has new
  // neighbours.
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j)
        if (TryMerge(pieces[i], pieces[j], pts, maxVertices)) {
          pieces.erase(pieces.begin() + static_cast<long>(j));
          merged = true;
        }
  }
  std::vector<std::vector<Vec2>> out;
  for (auto& piece : pieces) {
    std::vector<Vec2> poly;
    for (std::size_t i : piece) poly.push_back(pts[i]);
    if (UsablePiece(poly)) out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace engine::physics_detail
