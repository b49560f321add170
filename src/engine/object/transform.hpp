#pragma once
#include "engine/object/math.hpp"

namespace engine {

class GameObject;

/// Position, rotation (degrees about z, the side view's only axis) and scale of a game object,
/// relative to its parent. World values are derived through the parent chain on every read.
class Transform {
public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  /// World rotation in degrees.
  float rotation() const;
  void SetRotation(float worldDegrees);
  /// World scale, ignoring the skew a rotated parent with uneven scale would add.
  Vec3 lossyScale() const;

  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  /// Local point of this transform to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Directions ignore position (and z).
  Vec2 TransformDirection(Vec2 local) const;
  Vec2 InverseTransformDirection(Vec2 world) const;
  /// The local x and y axes in world space, unit length.
  Vec2 right() const;
  Vec2 up() const;

  /// Keeps the world position, rotation and scale when worldPositionStays.
  void SetParent(Transform* parent, bool worldPositionStays = true);

private:
  struct Affine {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;  // column-major 2x2
    float tx = 0, ty = 0, tz = 0, sz = 1;
    Vec3 Apply(Vec3 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty, tz + sz * p.z}; }
    float Det() const { return m00 * m11 - m01 * m10; }
  };
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;

  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
