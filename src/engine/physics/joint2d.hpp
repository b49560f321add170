#pragma once
#include "engine/object/component.hpp"
#include "engine/object/handle.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody2d.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;

/// Motor of a wheel or hinge joint: speed in degrees per second (positive turns the connected body
/// counter-clockwise relative to this one), torque in N·m.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
  bool operator==(const JointMotor2D&) const = default;
};
/// Hinge limits in degrees, relative to the angle at creation.
struct JointAngleLimits2D {
  float min = 0, max = 359;
  bool operator==(const JointAngleLimits2D&) const = default;
};
/// Wheel suspension: a spring along `angle` (degrees in this body's frame; 90 is straight up) set by
/// frequency (Hz) and damping ratio, so it stays the same whatever the masses.
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;
  float angle = 90.0f;
  bool operator==(const JointSuspension2D&) const = default;
};

template <> struct FieldTraits<JointMotor2D> {
  static std::string Read(const Json& j, JointMotor2D& v, ReadContext&);
};
template <> struct FieldTraits<JointAngleLimits2D> {
  static std::string Read(const Json& j, JointAngleLimits2D& v, ReadContext&);
};
template <> struct FieldTraits<JointSuspension2D> {
  static std::string Read(const Json& j, JointSuspension2D& v, ReadContext&);
};

/// Base of the joints. It joins the Rigidbody2D on its own object to `connectedBody` (or to a fixed
/// point of the world when none). Anchors are local points of each object. A joint whose reaction
/// passes breakForce or breakTorque breaks: it leaves the simulation, its object is sent the
/// message "OnJointBreak2D" (argument: Handle<Joint2D>) and the component is destroyed.
class Joint2D : public Component {
public:
  ~Joint2D() override;

  template <class T> static void DescribeBase(Fields<T>& f) {
    f.Add("connectedBody", &Joint2D::connectedBody_).Add("anchor", &Joint2D::anchor_);
    f.Add("connectedAnchor", &Joint2D::connectedAnchor_);
    f.Add("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_);
    f.Add("enableCollision", &Joint2D::enableCollision_);
    f.Add("breakForce", &Joint2D::breakForce_, NumberRange::AtLeast(0));
    f.Add("breakTorque", &Joint2D::breakTorque_, NumberRange::AtLeast(0));
  }

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 local);
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 local);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float newtons) { breakForce_ = newtons; }
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float newtonMetres) { breakTorque_ = newtonMetres; }

  /// The force (N, world axes) and torque (N·m) the joint applied to the connected body over the last
  /// physics step: a wheel pressed up into its suspension by a bump reads a large negative y.
  Vec2 reactionForce() const;
  float reactionTorque() const;
  /// Whether it is in the simulation now.
  bool live() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  struct Bodies {
    b2Body* a;
    b2Body* b;
    Vec2 anchorA;  // world
    Vec2 anchorB;  // world
  };

protected:
  explicit Joint2D(bool autoConfigureConnectedAnchor = true)
      : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}
  /// Makes the Box2D joint between the two bodies.
  virtual b2Joint* Create(b2World& world, const Bodies& bodies) = 0;
  /// After a settings change: re-create it when in the simulation.
  void Rebuild();
  b2Joint* joint() const { return joint_; }

private:
  friend class PhysicsWorld;
  void Attach();
  void Detach();
  void Forget() { joint_ = nullptr; needsAttach_ = true; }
  void WorldGone();

  Handle<Rigidbody2D> connectedBody_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_;
  bool enableCollision_ = false;
  float breakForce_ = kInfinity;
  float breakTorque_ = kInfinity;

  PhysicsWorld* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  bool needsAttach_ = false;
};

}  // namespace engine
