#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Bit flags; freezes of x and y are emulated after each step, a frozen rotation is Box2D's own.
enum RigidbodyConstraints2D : std::uint32_t {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode2D { Force, Impulse };

/// Surface of a collider. Box2D mixes two surfaces as sqrt(fa * fb) for friction and the larger
/// bounciness for restitution.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
  bool operator==(const PhysicsMaterial2D&) const = default;
};

/// One point of a solid contact, in world units.
struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;        ///< from the other collider towards this one's body
  float separation = 0;
};

/// A solid contact as a component on one side sees it: `collider` is the other side.
struct Collision2D {
  Collider2D* collider = nullptr;           ///< the other collider
  Collider2D* otherCollider = nullptr;      ///< this side's collider
  Rigidbody2D* rigidbody = nullptr;         ///< the other collider's body, or nullptr when static
  Rigidbody2D* otherRigidbody = nullptr;    ///< this side's body, or nullptr
  GameObject* gameObject = nullptr;         ///< the other collider's object
  Transform* transform = nullptr;           ///< the other collider's transform
  Vec2 relativeVelocity;                    ///< other minus this, at the moment the event was queued
  std::vector<ContactPoint2D> contacts;     ///< empty for exits and for overlaps of our own pass
  std::size_t contactCount() const { return contacts.size(); }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;
  Rigidbody2D* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

template <> struct EnumNames<RigidbodyType2D> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Dynamic", "Kinematic", "Static"};
};

/// Content writes constraints as bits, one name ("FreezeRotation") or a list of names.
template <> struct FieldTraits<RigidbodyConstraints2D> {
  static std::string Read(const Json& j, RigidbodyConstraints2D& v, ReadContext&);
};
template <> struct FieldTraits<PhysicsMaterial2D> {
  static std::string Read(const Json& j, PhysicsMaterial2D& v, ReadContext&);
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

namespace physics_detail {
/// Content rule of bodies and colliders: an object with no extent on an axis (its own scale, or a
/// parent's) gives Box2D no shape it can take.
template <class T> FieldProblem NoZeroScale(const T& c) {
  for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
    Vec3 s = o->transform().localScale();
    if (s.x != 0 && s.y != 0) continue;
    if (o == &c.gameObject()) return {"scale", "a body or collider cannot have a zero scale"};
    return {"scale", "a body or collider cannot sit under an object of zero scale ('" + fields_detail::Excerpt(o->name()) + "')"};
  }
  return {};
}
}  // namespace physics_detail

}  // namespace engine
