#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/physics/physics_types.hpp"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Maps a collider's own local points (offset applied) into its body's frame; scale included.
struct ColliderFrame {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
  float Det() const { return m00 * m11 - m01 * m10; }
  /// The larger of the two axis scales, for radii.
  float RadiusScale() const;
  bool Near(const ColliderFrame& o) const;
};

/// The shape of a collider, as the body sees it.
class ShapeSink {
public:
  virtual ~ShapeSink() = default;
  virtual void Add(const b2Shape& shape) = 0;
};

/// Base of the 2D collider shapes. It belongs to the nearest Rigidbody2D on its object or a parent;
/// without one it is a static collider of its own. Switching it off (component or object) takes it
/// out of contacts and queries through the filter; changing its object's scale or its settings
/// rebuilds its fixtures.
class Collider2D : public Component {
public:
  ~Collider2D() override;

  template <class T> static void DescribeBase(Fields<T>& f) {
    f.Add("offset", &Collider2D::offset_).Add("isTrigger", &Collider2D::isTrigger_);
    f.Add("density", &Collider2D::density_, NumberRange::AtLeast(0)).Add("material", &Collider2D::material_);
    f.Check(physics_detail::NoZeroScale<T>);
  }

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 local);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on);
  /// kg/m², used when the body's mass is automatic, and to place its centre of mass.
  float density() const { return density_; }
  void SetDensity(float d);
  PhysicsMaterial2D material() const { return material_; }
  void SetMaterial(PhysicsMaterial2D m);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }

  /// The body this collider belongs to, or nullptr for a static collider of its own.
  Rigidbody2D* attachedRigidbody() const;
  /// World bounds of its fixtures; empty (min > max) when it has none.
  void GetBounds(Vec2& min, Vec2& max) const;
  /// Whether the point lies inside one of its fixtures.
  bool OverlapPoint(Vec2 world) const;
  /// Whether it currently touches the other collider (a solid or trigger contact, or our own overlap).
  bool IsTouching(const Collider2D& other) const;
  /// Whether it touches any collider on the layers of the mask.
  bool IsTouchingLayers(unsigned layerMask = ~0u) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Whether it takes part now: enabled, its object active, and its body simulated.
  bool live() const;

  /// What the overlap pass last saw of a collider: everything that decides the pairs it makes.
  struct OverlapSeen {
    const b2Body* body = nullptr;
    std::array<std::uint32_t, 4> pose{};  // position and rotation, bit for bit
    std::uint64_t fixtures = 0;
    unsigned category = 0, mask = 0;
    int type = -1;
    bool enabled = false, filterOn = false, trigger = false;
    bool operator==(const OverlapSeen&) const = default;
  };

protected:
  /// Adds the fixtures' shapes, in the body's frame.
  virtual void BuildShapes(const ColliderFrame& frame, ShapeSink& sink) const = 0;
  /// After a settings change: rebuild now if attached.
  void Rebuild();

  Vec2 offset_;

private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  void Attach();
  void Detach();
  void DestroyFixtures();
  void BuildFixtures();
  void WorldGone();
  ColliderFrame ComputeFrame() const;
  bool Flat() const;
  void ApplyFilter();
  void SyncFromTransform();
  b2Body* body() const;

  bool isTrigger_ = false;
  float density_ = 1.0f;
  PhysicsMaterial2D material_;

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;  // the owner of body_, or nullptr for ownBody_
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  ColliderFrame frame_;
  bool needsAttach_ = false;
  bool filterOn_ = false;
  int layer_ = -1;
  unsigned category_ = 0, mask_ = 0;
  unsigned settingsGeneration_ = 0;
  Vec3 lastLocalPosition_;
  float lastLocalRotation_ = 0;
  bool builtFlat_ = false;  // built on its body's own object, at the top of the scene
  std::uint64_t frameCheckedAt_ = 0;  // the transform stamp when the frame was last found current
  std::uint64_t syncedAt_ = 0;        // the transform stamp when a sync last found it all current
  Vec3 builtScale_;
  // Whether a component would hear its contacts, as of these counts of component and parent changes.
  std::uint64_t heardAtChanges_ = ~std::uint64_t{0}, heardAtReparents_ = 0;
  bool heard_ = false;
  // The overlap pass's view: what it saw, whether that differed from the pass before, the search
  // that last met it, and its place in the world's list (a number that grows with each addition).
  OverlapSeen overlapSeen_;
  std::uint64_t nearMark_ = 0, overlapOrder_ = 0;
  bool overlapChanged_ = true;
  // A new number whenever its fixtures are made or destroyed.
  std::uint64_t fixturesStamp_ = 0;
  inline static std::uint64_t fixturesMade_ = 0;
  // The body found up the parents, as of these counts of component and parent changes.
  mutable Rigidbody2D* foundBody_ = nullptr;
  mutable std::uint64_t foundAtChanges_ = ~std::uint64_t{0}, foundAtReparents_ = 0;
};

}  // namespace engine
