#pragma once
#include <cstdint>

#include "engine/object/math.hpp"

namespace engine {

class GameObject;

/// Position, rotation (degrees about z, the side view's only axis) and scale of a game object,
/// relative to its parent. World values are worked out on the first read after a change and kept: a
/// change marks the transform and everything under it, so a read costs one multiply per changed level.
/// Every change of the local pose or of the parent takes a stamp from one counter, so that what
/// follows a transform (a physics body) learns what moved by comparing numbers up the chain
/// instead of recomputing world poses.
class Transform {
public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (p != localPosition_) Moved();
    localPosition_ = p;
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (degrees != localRotation_) Moved();
    localRotation_ = degrees;
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (s != localScale_) Moved();
    localScale_ = s;
  }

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

  /// The stamp of the last change made by code (any setter above, or a new parent), and of the
  /// last change of any kind, a physics body's own included. Stamps only grow.
  std::uint64_t movedStamp() const { return movedStamp_; }
  std::uint64_t poseStamp() const { return poseStamp_; }
  /// The newest stamp handed out so far.
  static std::uint64_t latestStamp() { return clock_; }
  /// For a physics body putting its object where the body is (depth kept): not a move by code, so
  /// the bodies of children keep their places in the world.
  void SetPositionFromBody(Vec2 world);
  void SetRotationFromBody(float worldDegrees);
  /// How many re-parentings there have been, anywhere: a change means depths may have changed.
  static std::uint64_t reparentCount() { return reparents_; }
  /// Grows each time the world matrix is worked out again (after a change here or above), so what is
  /// built from the world pose (a sprite's corners) can be kept while the number stays.
  std::uint64_t worldVersion() const {
    world();
    return worldVersion_;
  }

private:
  friend class GameObject;
  struct Affine {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;  // column-major 2x2
    float tx = 0, ty = 0, tz = 0, sz = 1;
    Vec3 Apply(Vec3 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty, tz + sz * p.z}; }
    float Det() const { return m00 * m11 - m01 * m10; }
  };
  struct World {
    Affine matrix;
    float rotation = 0;
    Vec3 lossyScale{1, 1, 1};
  };
  Affine LocalMatrix() const;
  const Affine& WorldMatrix() const { return world().matrix; }
  const World& world() const {
    if (worldStale_) Recompute();
    return world_;
  }
  void Recompute() const;
  /// The world values of this transform and of all under it are stale. Where one already is, so is all
  /// under it (a read brings the parent up to date first), and the walk stops there.
  void Invalidate();

  void Moved() {
    movedStamp_ = poseStamp_ = ++clock_;
    if (!worldStale_) Invalidate();
  }
  /// A new parent: the world pose may have changed though no local value did.
  void Reparented() {
    Moved();
    ++reparents_;
  }

  inline static std::uint64_t clock_ = 0, reparents_ = 0;
  GameObject* owner_;
  std::uint64_t movedStamp_ = 0, poseStamp_ = 0;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  mutable World world_;
  mutable bool worldStale_ = true;
  mutable std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
