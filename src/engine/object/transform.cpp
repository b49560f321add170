/*
 * Works out world poses from local ones on demand: a setter stamps the change and marks the
 * subtree stale, and the next world read runs Recompute, which brings the parents up to date
 * first. World setters convert into the parent's space and then use the local setters, so stamping
 * and marking stay in one place. The parent link itself is held by the owning GameObject.
 */
#include "engine/object/transform.hpp"

#include <cmath>

#include "engine/object/game_object.hpp"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Transform::Affine Transform::LocalMatrix() const {
  float c = std::cos(localRotation_ * kDegToRad), s = std::sin(localRotation_ * kDegToRad);
  Affine a;
  // Scale applies before rotation, each column being a scaled, turned axis: at 90 degrees with
  // scale (2, 1), local (1, 0) becomes about (0, 2).
  a.m00 = c * localScale_.x;
  a.m10 = s * localScale_.x;
  a.m01 = -s * localScale_.y;
  a.m11 = c * localScale_.y;
  a.tx = localPosition_.x;
  a.ty = localPosition_.y;
  a.tz = localPosition_.z;
  a.sz = localScale_.z;
  return a;
}

void Transform::Invalidate() {
  worldStale_ = true;
  for (std::size_t i = 0; i < owner_->childCount(); ++i) {
    Transform& t = owner_->child(i)->transform();
    if (!t.worldStale_) t.Invalidate();
  }
}

void Transform::Recompute() const {
  ++worldVersion_;
  Affine local = LocalMatrix();
  Transform* p = parent();
  if (!p) {
    world_.matrix = local;
    world_.rotation = localRotation_;
    world_.lossyScale = localScale_;
    worldStale_ = false;
    return;
  }
  const World& parentWorld = p->world();
  const Affine& pw = parentWorld.matrix;
  Affine& w = world_.matrix;
  w.m00 = pw.m00 * local.m00 + pw.m01 * local.m10;
  w.m10 = pw.m10 * local.m00 + pw.m11 * local.m10;
  w.m01 = pw.m00 * local.m01 + pw.m01 * local.m11;
  w.m11 = pw.m10 * local.m01 + pw.m11 * local.m11;
  w.tx = pw.m00 * local.tx + pw.m01 * local.ty + pw.tx;
  w.ty = pw.m10 * local.tx + pw.m11 * local.ty + pw.ty;
  // Rotation is about z, so depth needs only scale and offset: parent tz 5 and sz 2 with local z 3
  // give 11.
  w.tz = pw.tz + pw.sz * local.tz;
  w.sz = pw.sz * local.sz;
  // A mirrored parent (negative scale on one axis) turns its children the other way.
  world_.rotation = parentWorld.rotation + (pw.Det() < 0 ? -localRotation_ : localRotation_);
  world_.lossyScale = Vec3::Scale(parentWorld.lossyScale, localScale_);
  worldStale_ = false;
}

Vec3 Transform::position() const {
  const Affine& w = WorldMatrix();
  return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const { return world().rotation; }

void Transform::SetRotation(float worldDegrees) {
  Transform* p = parent();
  if (!p) {
    SetLocalRotation(worldDegrees);
    return;
  }
  float rel = worldDegrees - p->rotation();
  // Undoes the sign flip in Recompute: under a mirrored parent at 30 degrees, a target of 50
  // stores -20, which reads back as 30 + 20.
  SetLocalRotation(p->WorldMatrix().Det() < 0 ? -rel : rel);
}

void Transform::SetPositionFromBody(Vec2 world) {
  std::uint64_t moved = movedStamp_;
  // The local z stays, and so does the world depth: x and y of the inverse do not depend on z.
  Transform* p = parent();
  Vec3 local = p ? p->InverseTransformPoint({world, 0}) : Vec3{world, 0};
  SetLocalPosition({local.x, local.y, localPosition_.z});
  // The local setter raised both stamps; restoring this one leaves only poseStamp_ newer, so the
  // change shows as a pose change but not as a move by code.
  movedStamp_ = moved;
}

void Transform::SetRotationFromBody(float worldDegrees) {
  std::uint64_t moved = movedStamp_;
  SetRotation(worldDegrees);
  movedStamp_ = moved;
}

Vec3 Transform::lossyScale() const { return world().lossyScale; }

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Affine& w = WorldMatrix();
  float det = w.Det();
  // A 2x2 part flattened by a zero x or y scale has no inverse, so the local origin is returned, z
  // included.
  if (std::fabs(det) < 1e-12f) return {};
  float dx = world.x - w.tx, dy = world.y - w.ty;
  float lx = (w.m11 * dx - w.m01 * dy) / det;
  float ly = (-w.m10 * dx + w.m00 * dy) / det;
  float lz = std::fabs(w.sz) < 1e-12f ? 0.0f : (world.z - w.tz) / w.sz;
  return {lx, ly, lz};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
  // Only the rotation is used, so scale never changes the length of a direction.
  float r = rotation() * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {c * local.x - s * local.y, s * local.x + c * local.y};
}

Vec2 Transform::InverseTransformDirection(Vec2 world) const {
  float r = -rotation() * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {c * world.x - s * world.y, s * world.x + c * world.y};
}

Vec2 Transform::right() const { return TransformDirection({1, 0}); }
Vec2 Transform::up() const { return TransformDirection({0, 1}); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  owner_->SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace engine
