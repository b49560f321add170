/*
 * Reads joint settings and physics materials from JSON, and builds and adjusts the Box2D joint
 * behind each joint component. Each Create fills a definition from the two bodies, their world
 * anchors and the stored settings. Setters store the value first, so it still counts at the next
 * Create when no joint is live; then they change the live joint in place or call Rebuild to make
 * it anew. Angles are degrees on the component side and radians on the Box2D side, converted where
 * the two meet.
 */
#include "engine/physics/joints.hpp"

#include "engine/content/json.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
// Each member is finite; those named in nonNegative are also at least 0 (a negative friction or
// stiffness has no meaning, and Box2D mixes friction with a square root).
std::string ReadFloats(const Json& j, std::initializer_list<std::pair<const char*, float*>> members,
                       std::initializer_list<const char*> nonNegative = {}) {
  if (!j.is_object()) return "expected an object, got " + fields_detail::TypeName(j);
  // Only keys present in the object are visited, so a member left out keeps the value it had. The
  // first bad key or value ends the read.
  for (auto& [key, value] : j.items()) {
    float* target = nullptr;
    for (auto& [name, ptr] : members)
      if (key == name) target = ptr;
    if (!target) return "unknown key '" + key + "'";
    if (!value.is_number()) return "'" + key + "': expected a number, got " + fields_detail::TypeName(value);
    // The number is stored before its sign is checked, so after an error the target may already
    // hold the rejected value or members read earlier.
    if (std::string err = fields_detail::ReadNumber(value, *target); !err.empty()) return "'" + key + "': " + err;
    for (const char* name : nonNegative)
      if (key == name && *target < 0) return "'" + key + "': " + fields_detail::CheckRange(*target, NumberRange::AtLeast(0));
  }
  return {};
}

// Body a belongs to the joint's own object and b is the connected one or the ground. Box2D
// measures joint angles and speeds as B relative to A, so swapping them would flip the sign of
// motors, limits and readings.
template <class Def> void CommonDef(Def& def, b2Body* a, b2Body* b, bool collide) {
  def.bodyA = a;
  def.bodyB = b;
  def.collideConnected = collide;
}
}  // namespace

std::string FieldTraits<JointMotor2D>::Read(const Json& j, JointMotor2D& v, ReadContext&) {
  return ReadFloats(j, {{"motorSpeed", &v.motorSpeed}, {"maxMotorTorque", &v.maxMotorTorque}}, {"maxMotorTorque"});
}
// Either order of min and max is accepted, since HingeJoint2D sorts them before use.
std::string FieldTraits<JointAngleLimits2D>::Read(const Json& j, JointAngleLimits2D& v, ReadContext&) {
  return ReadFloats(j, {{"min", &v.min}, {"max", &v.max}});
}
std::string FieldTraits<JointSuspension2D>::Read(const Json& j, JointSuspension2D& v, ReadContext&) {
  return ReadFloats(j, {{"dampingRatio", &v.dampingRatio}, {"frequency", &v.frequency}, {"angle", &v.angle}},
                    {"dampingRatio", "frequency"});
}
std::string FieldTraits<PhysicsMaterial2D>::Read(const Json& j, PhysicsMaterial2D& v, ReadContext&) {
  return ReadFloats(j, {{"friction", &v.friction}, {"bounciness", &v.bounciness}}, {"friction", "bounciness"});
}

// Wheel -------------------------------------------------------------------------------------------

b2Joint* WheelJoint2D::Create(b2World& world, const Bodies& bb) {
  b2WheelJointDef def;
  CommonDef(def, bb.a, bb.b, enableCollision());
  def.localAnchorA = bb.a->GetLocalPoint(ToB2(bb.anchorA));
  def.localAnchorB = bb.b->GetLocalPoint(ToB2(bb.anchorB));
  float axis = suspension_.angle * kDegToRad;
  // The axis is in body A's frame, so it turns with that body; an angle of 90 gives about (0, 1).
  def.localAxisA.Set(std::cos(axis), std::sin(axis));
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  // Stiffness comes from the masses at this moment: 4 kg and 1 kg act as 0.8 kg, so 2 Hz with
  // ratio 0.7 gives a stiffness near 126 and a damping near 14. At frequency 0 both stay 0 and
  // there is no spring.
  if (suspension_.frequency > 0)
    b2LinearStiffness(def.stiffness, def.damping, suspension_.frequency, suspension_.dampingRatio, bb.a, bb.b);
  return world.CreateJoint(&def);
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  // The cast holds because joint() is only ever what this class's Create returned, or null.
  if (auto* j = static_cast<b2WheelJoint*>(joint())) {
    j->EnableMotor(on);
    // Sleeping bodies are not stepped, so a motor change would not show until something woke them.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
  }
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  // Giving a wheel a motor also switches it on; HingeJoint2D::SetMotor leaves the switch alone.
  useMotor_ = true;
  if (auto* j = static_cast<b2WheelJoint*>(joint())) {
    j->EnableMotor(true);
    j->SetMotorSpeed(motor.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor.maxMotorTorque);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
  }
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
  // Compared before suspension_ is overwritten. Box2D has no setter for a wheel joint's axis, so a
  // new angle needs a new joint, while stiffness and damping can change in place.
  bool axisChanged = suspension.angle != suspension_.angle;
  suspension_ = suspension;
  auto* j = static_cast<b2WheelJoint*>(joint());
  if (!j) return;
  if (axisChanged) {
    Rebuild();
    return;
  }
  // Zeros are written when the frequency is 0, which turns off a spring set earlier.
  float k = 0, d = 0;
  if (suspension.frequency > 0)
    b2LinearStiffness(k, d, suspension.frequency, suspension.dampingRatio, j->GetBodyA(), j->GetBodyB());
  j->SetStiffness(k);
  j->SetDamping(d);
}

float WheelJoint2D::jointSpeed() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? j->GetJointAngularSpeed() * kRadToDeg : 0;
}

// Signed offset of the connected anchor from this body's anchor along the axis: at angle 90, a
// wheel pushed up 0.1 m reads 0.1. Reads 0 when no joint is live.
float WheelJoint2D::jointTranslation() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? j->GetJointTranslation() : 0;
}

// Hinge -------------------------------------------------------------------------------------------

b2Joint* HingeJoint2D::Create(b2World& world, const Bodies& bb) {
  b2RevoluteJointDef def;
  CommonDef(def, bb.a, bb.b, enableCollision());
  def.localAnchorA = bb.a->GetLocalPoint(ToB2(bb.anchorA));
  def.localAnchorB = bb.b->GetLocalPoint(ToB2(bb.anchorB));
  // Makes the present pose angle 0. With a at 30 degrees and b at 50, the reference is 20, so b
  // turning to 65 reads as 15; limits count from the same zero, and a rebuild sets it afresh.
  def.referenceAngle = bb.b->GetAngle() - bb.a->GetAngle();
  def.enableLimit = useLimits_;
  // Sorted because Box2D expects lower <= upper: min 90 and max -45 become -45 to 90.
  def.lowerAngle = std::min(limits_.min, limits_.max) * kDegToRad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  return world.CreateJoint(&def);
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
    j->EnableMotor(on);
    j->GetBodyB()->SetAwake(true);
  }
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
    j->SetMotorSpeed(motor.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor.maxMotorTorque);
    j->GetBodyB()->SetAwake(true);
  }
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  // SetLimits asserts that lower <= upper, hence the same sorting as in Create.
  if (auto* j = static_cast<b2RevoluteJoint*>(joint()))
    j->SetLimits(std::min(limits.min, limits.max) * kDegToRad, std::max(limits.min, limits.max) * kDegToRad);
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointSpeed() * kRadToDeg : 0;
}

// Fixed -------------------------------------------------------------------------------------------

b2Joint* FixedJoint2D::Create(b2World& world, const Bodies& bb) {
  b2WeldJointDef def;
  CommonDef(def, bb.a, bb.b, enableCollision());
  def.localAnchorA = bb.a->GetLocalPoint(ToB2(bb.anchorA));
  def.localAnchorB = bb.b->GetLocalPoint(ToB2(bb.anchorB));
  def.referenceAngle = bb.b->GetAngle() - bb.a->GetAngle();
  // Only the rotation becomes soft; the anchors stay pinned together. Without this the zero
  // stiffness makes the weld rigid.
  if (frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, bb.a, bb.b);
  return world.CreateJoint(&def);
}

void FixedJoint2D::SetFrequency(float hertz) {
  frequency_ = std::max(hertz, 0.0f);
  // The new weld takes its reference angle from the current pose, so any bend present now becomes
  // the pose it holds.
  Rebuild();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = std::max(ratio, 0.0f);
  Rebuild();
}

// Spring and distance -----------------------------------------------------------------------------

namespace {
// Shared start for the spring and distance joints: a rigid rod that the callers then loosen. With
// autoDistance the measured length is written back through the reference, so anchors at (0, 0) and
// (3, 4) set the component's distance to 5.
b2DistanceJointDef DistanceDef(const Joint2D::Bodies& bb, bool collide, bool autoDistance, float& distance) {
  b2DistanceJointDef def;
  CommonDef(def, bb.a, bb.b, collide);
  def.localAnchorA = bb.a->GetLocalPoint(ToB2(bb.anchorA));
  def.localAnchorB = bb.b->GetLocalPoint(ToB2(bb.anchorB));
  if (autoDistance) distance = Vec2::Distance(bb.anchorA, bb.anchorB);
  // Keeps the length above zero when the anchors coincide or the distance is set to 0.
  def.length = std::max(distance, b2_linearSlop);
  def.minLength = def.maxLength = def.length;
  return def;
}
}  // namespace

b2Joint* SpringJoint2D::Create(b2World& world, const Bodies& bb) {
  b2DistanceJointDef def = DistanceDef(bb, enableCollision(), autoDistance_, distance_);
  if (frequency_ > 0) {
    // A spring may stretch and squeeze; only its rest length is fixed.
    def.minLength = 0;
    def.maxLength = FLT_MAX;
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, bb.a, bb.b);
  }
  return world.CreateJoint(&def);
}

void SpringJoint2D::SetDistance(float metres) {
  distance_ = std::max(metres, 0.0f);
  // Must be off before Rebuild, or DistanceDef would replace the given distance with the measured
  // one.
  autoDistance_ = false;
  Rebuild();
}

void SpringJoint2D::SetFrequency(float hertz) {
  frequency_ = std::max(hertz, 0.0f);
  // While autoDistance_ is on, this also measures the rest length again from where the anchors are
  // now.
  Rebuild();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = std::max(ratio, 0.0f);
  Rebuild();
}

b2Joint* DistanceJoint2D::Create(b2World& world, const Bodies& bb) {
  b2DistanceJointDef def = DistanceDef(bb, enableCollision(), autoDistance_, distance_);
  // maxLength stays at the full length, so a rope of 2 m lets the anchors be anywhere from 0 to 2
  // m apart.
  if (maxDistanceOnly_) def.minLength = 0;
  return world.CreateJoint(&def);
}

void DistanceJoint2D::SetDistance(float metres) {
  distance_ = std::max(metres, 0.0f);
  autoDistance_ = false;
  Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  Rebuild();
}

}  // namespace engine
