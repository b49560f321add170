#pragma once
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

/// A rectangle of `size` centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
  static void Describe(Fields<BoxCollider2D>& f) {
    DescribeBase(f);
    f.Add("size", &BoxCollider2D::size_, NumberRange::AtLeast(0));
  }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

protected:
  void BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const override;

private:
  Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
  static void Describe(Fields<CircleCollider2D>& f) {
    DescribeBase(f);
    f.Add("radius", &CircleCollider2D::radius_, NumberRange::AtLeast(0));
  }
  float radius() const { return radius_; }
  void SetRadius(float r);

protected:
  void BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const override;

private:
  float radius_ = 0.5f;
};

/// A simple outline of any number of points, either winding; concave outlines and those with more
/// than Box2D's 8 vertices are split into convex pieces.
class PolygonCollider2D final : public Collider2D {
public:
  static void Describe(Fields<PolygonCollider2D>& f) {
    DescribeBase(f);
    f.Add("points", &PolygonCollider2D::points_);
  }
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  /// How many convex pieces the outline became (after the last build).
  std::size_t pieceCount() const { return pieces_; }

protected:
  void BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const override;

private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  mutable std::size_t pieces_ = 0;
};

/// An open line of two-sided segments.
class EdgeCollider2D final : public Collider2D {
public:
  static void Describe(Fields<EdgeCollider2D>& f) {
    DescribeBase(f);
    f.Add("points", &EdgeCollider2D::points_);
  }
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

protected:
  void BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const override;

private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

/// A smooth chain (ground outlines): one-sided, solid on the right of its direction, so a ground
/// runs from right to left and a closed loop (`loop`) runs counter-clockwise.
class ChainCollider2D final : public Collider2D {
public:
  static void Describe(Fields<ChainCollider2D>& f) {
    DescribeBase(f);
    f.Add("points", &ChainCollider2D::points_).Add("loop", &ChainCollider2D::loop_);
  }
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points, bool loop = false);
  bool loop() const { return loop_; }

protected:
  void BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const override;

private:
  std::vector<Vec2> points_{{0.5f, 0}, {-0.5f, 0}};
  bool loop_ = false;
};

}  // namespace engine
