/*
 * Turns a fraction of a curve's length into a point, a direction or an angle. The constructor
 * measures the curve once into a table of running lengths. Later queries go through Locate, which
 * searches that table for a segment and a position u inside it, and then through the cubic or its
 * derivative at that spot.
 */
#include "engine/tween/catmull_rom_path.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Resolution is raised to at least 1 because Locate divides by it. Three points at resolution 10
// give 2 segments and 21 entries, while fewer than two points leave the table empty and the length
// 0.
CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1) return;
  lengths_.reserve(static_cast<std::size_t>(segments * resolution_ + 1));
  lengths_.push_back(0);
  Vec3 last = points_.front();
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= resolution_; ++k) {
      Vec3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(resolution_));
      lengths_.push_back(lengths_.back() + Vec3::Distance(p, last));
      last = p;
    }
  }
}

// Needs at least two points for an index outside the list, since both end cases read a neighbour.
Vec3 CatmullRomPath::Control(int i) const {
  int n = static_cast<int>(points_.size());
  // Beyond the ends the curve continues straight, so it leaves the first point towards the second.
  if (i < 0) return points_[0] * 2.0f - points_[1];
  if (i >= n) return points_[n - 1] * 2.0f - points_[n - 2];
  return points_[static_cast<std::size_t>(i)];
}

Vec3 CatmullRomPath::Evaluate(int s, float u) const {
  Vec3 p0 = Control(s - 1), p1 = Control(s), p2 = Control(s + 1), p3 = Control(s + 2);
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vec3 CatmullRomPath::Derivative(int s, float u) const {
  Vec3 p0 = Control(s - 1), p1 = Control(s), p2 = Control(s + 1), p3 = Control(s + 2);
  return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u * u)) *
         0.5f;
}

CatmullRomPath::Spot CatmullRomPath::Locate(float fraction) const {
  if (lengths_.size() < 2) return {};
  float target = math::Clamp01(fraction) * length();
  // The search starts at entry 1 so that sample - 1 exists. With resolution 2, lengths 0, 1, 3, 4,
  // 6 and target 2, it finds sample 2, within is 0.5, along is 1.5 / 2 = 0.75, giving segment 0
  // and u 0.75.
  auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
  if (it == lengths_.end()) --it;
  auto sample = static_cast<int>(it - lengths_.begin());  // first sample at or past target
  float before = lengths_[static_cast<std::size_t>(sample - 1)], after = *it;
  // Repeated points can give two equal lengths, which would divide by zero here.
  float within = after > before ? (target - before) / (after - before) : 0.0f;
  float along = (static_cast<float>(sample - 1) + within) / static_cast<float>(resolution_);
  int segments = static_cast<int>(points_.size()) - 1;
  // At the very end along equals the number of segments, so the cap keeps the last segment and u
  // becomes 1.
  int segment = std::min(static_cast<int>(along), segments - 1);
  return {segment, std::clamp(along - static_cast<float>(segment), 0.0f, 1.0f)};
}

Vec3 CatmullRomPath::PointAt(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_[0];
  Spot spot = Locate(fraction);
  return Evaluate(spot.segment, spot.u);
}

Vec2 CatmullRomPath::TangentAt(float fraction) const {
  if (points_.size() < 2) return {1, 0};
  Spot spot = Locate(fraction);
  Vec2 d = Derivative(spot.segment, spot.u).xy();
  // The derivative can vanish, for example at a point whose two neighbours coincide. The line from
  // first to last point stands in, and +x when that has no length either.
  if (d.SqrLength() < 1e-12f) d = (points_.back() - points_.front()).xy();
  Vec2 n = d.Normalized();
  return n.SqrLength() > 0 ? n : Vec2{1, 0};
}

float CatmullRomPath::AngleAt(float fraction) const {
  Vec2 t = TangentAt(fraction);
  return std::atan2(t.y, t.x) * kRadToDeg;
}

}  // namespace engine
