#pragma once
#include <vector>

#include "engine/object/math.hpp"

namespace engine {

/// A Catmull-Rom curve through every point, in order, walked at constant speed: a fraction of the
/// path is a fraction of its length. Each segment is measured with `resolution` pieces; the points
/// returned lie on the curve itself, so the path passes exactly through its points.
class CatmullRomPath {
public:
  CatmullRomPath() = default;
  explicit CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

  bool empty() const { return points_.empty(); }
  const std::vector<Vec3>& points() const { return points_; }
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

  /// The point at a fraction of the length (clamped to 0..1).
  Vec3 PointAt(float fraction) const;
  /// The unit direction of travel at a fraction of the length, in the x-y plane.
  Vec2 TangentAt(float fraction) const;
  /// The side-view heading at a fraction: degrees about z that turn +x along the path.
  float AngleAt(float fraction) const;

private:
  struct Spot {
    int segment = 0;
    float u = 0;
  };
  Spot Locate(float fraction) const;
  Vec3 Control(int i) const;
  Vec3 Evaluate(int segment, float u) const;
  Vec3 Derivative(int segment, float u) const;

  std::vector<Vec3> points_;
  int resolution_ = 10;
  std::vector<float> lengths_;  // cumulative, one per sample: segments x resolution + 1
};

}  // namespace engine
