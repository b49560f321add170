#pragma once
#include "engine/object/component.hpp"
#include "engine/physics/physics_types.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
template <> struct EnumNames<RigidbodySleepMode2D> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"NeverSleep", "StartAwake", "StartAsleep"};
};

/// A body of the scene's physics world. Colliders on this object and on children without a body of
/// their own belong to it. The body follows transform writes and writes its pose back after each step.
/// Angles are degrees, angular speeds degrees per second, forces newtons, torques N·m. Final, so
/// that colliders find theirs by type.
class Rigidbody2D final : public Component {
public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  static void Describe(Fields<Rigidbody2D>& f);

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  /// Off: the body and its colliders leave the simulation (no contacts, no queries) until back on.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  float mass() const { return mass_; }
  void SetMass(float kg);
  /// On: the mass comes from the colliders' densities (kg/m²); off: `mass` is spread over them.
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);
  /// In the body's frame (metres from the object's position, unscaled, unrotated).
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  /// Back to the centre the colliders give.
  void ResetCenterOfMass();
  Vec2 worldCenterOfMass() const;
  /// kg·m² about the centre of mass.
  float inertia() const;

  float drag() const { return drag_; }
  void SetDrag(float linearDamping);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDamping);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool on);

  /// Continuous collision against other moving bodies (Box2D's bullet), for fast shots.
  bool continuous() const { return continuous_; }
  void SetContinuous(bool on);

  Vec2 velocity() const;
  void SetVelocity(Vec2 metresPerSecond);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Linear speed, |velocity|.
  float speed() const { return velocity().Length(); }

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// N·m (Force) or N·m·s (Impulse); positive turns counter-clockwise.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  Vec2 position() const;
  /// Degrees, not wrapped.
  float rotation() const;
  /// Teleports the body at once and writes the transform. Bodies on objects below keep their
  /// places, as after a step; moving the object itself carries them along.
  void SetPosition(Vec2 world);
  void SetRotation(float degrees);
  /// Reaches the pose over the next physics step, sweeping (and pushing) what lies on the way.
  void MovePosition(Vec2 world);
  void MoveRotation(float degrees);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();

  /// The world point of a local point of the body, and its velocity there.
  Vec2 GetPoint(Vec2 local) const;
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class Joint2D;

  /// The body, made on first need (colliders and joints may ask before this component's OnEnable).
  b2Body* EnsureBody();
  void DestroyBody();
  void WorldGone();
  void ApplyEnabled();
  void ApplyType();
  void UpdateMass();
  int EffectiveType() const;  // b2BodyType
  // Before a step: follow what code moved (this object or one above it) and queued moves. After
  // it: freezes and the write-back. Both run over the bodies parents first.
  void SyncFromTransform();
  void BeforeStep(float dt);
  void AfterStep();
  void WriteTransform(bool force);
  void RememberTransform();
  void FollowTransform();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1.0f;
  RigidbodyConstraints2D constraints_ = kConstraintsNone;
  bool continuous_ = false;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  Vec2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  bool customCenter_ = false;
  Vec2 center_;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  // Counts every change of a body's type, in any world (the overlap pass keeps a list by type).
  inline static std::uint64_t typesSet_ = 0;
  bool massDirty_ = false;
  std::uint64_t syncedStamp_ = 0;  // the transform stamp the body last agreed with
  Vec2 lastWorldPosition_;
  float lastWorldRotation_ = 0;
  Vec2 stepStart_;
  bool hasMoveTarget_ = false, hasRotateTarget_ = false, restoreVelocity_ = false;
  Vec2 moveTarget_;
  float rotateTarget_ = 0;
  Vec2 savedVelocity_;
  float savedAngularVelocity_ = 0;
};

}  // namespace engine
