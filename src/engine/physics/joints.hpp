#pragma once
#include "engine/physics/joint2d.hpp"

namespace engine {

/// A wheel on a suspension, with an optional motor (the car).
class WheelJoint2D : public Joint2D {
public:
  static void Describe(Fields<WheelJoint2D>& f) {
    DescribeBase(f);
    f.Add("useMotor", &WheelJoint2D::useMotor_).Add("motor", &WheelJoint2D::motor_);
    f.Add("suspension", &WheelJoint2D::suspension_);
  }
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  JointSuspension2D suspension() const { return suspension_; }
  void SetSuspension(JointSuspension2D suspension);
  /// Degrees per second of the wheel relative to the body.
  float jointSpeed() const;
  /// Metres along the suspension axis.
  float jointTranslation() const;

protected:
  b2Joint* Create(b2World& world, const Bodies& bodies) override;

private:
  bool useMotor_ = false;
  JointMotor2D motor_;
  JointSuspension2D suspension_;
};

/// A pin about the anchor, with optional limits and motor.
class HingeJoint2D : public Joint2D {
public:
  static void Describe(Fields<HingeJoint2D>& f) {
    DescribeBase(f);
    f.Add("useMotor", &HingeJoint2D::useMotor_).Add("motor", &HingeJoint2D::motor_);
    f.Add("useLimits", &HingeJoint2D::useLimits_).Add("limits", &HingeJoint2D::limits_);
  }
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);
  /// Degrees of the connected body relative to this one, 0 at creation.
  float jointAngle() const;
  float jointSpeed() const;

protected:
  b2Joint* Create(b2World& world, const Bodies& bodies) override;

private:
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
};

/// Holds the two bodies in their pose at creation; frequency 0 is rigid, above it a soft weld.
class FixedJoint2D : public Joint2D {
public:
  static void Describe(Fields<FixedJoint2D>& f) {
    DescribeBase(f);
    f.Add("frequency", &FixedJoint2D::frequency_).Add("dampingRatio", &FixedJoint2D::dampingRatio_);
  }
  void SetFrequency(float hertz);
  void SetDampingRatio(float ratio);

protected:
  b2Joint* Create(b2World& world, const Bodies& bodies) override;

private:
  float frequency_ = 0;
  float dampingRatio_ = 0;
};

/// A spring between the anchors, of rest length `distance` (the distance at creation when
/// autoConfigureDistance), set by frequency (Hz; 0 is a rigid rod) and damping ratio.
class SpringJoint2D : public Joint2D {
public:
  /// By default it hangs from the connected body's origin.
  SpringJoint2D() : Joint2D(false) {}
  static void Describe(Fields<SpringJoint2D>& f) {
    DescribeBase(f);
    f.Add("distance", &SpringJoint2D::distance_, NumberRange::AtLeast(0));
    f.Add("autoConfigureDistance", &SpringJoint2D::autoDistance_);
    f.Add("frequency", &SpringJoint2D::frequency_, NumberRange::AtLeast(0));
    f.Add("dampingRatio", &SpringJoint2D::dampingRatio_, NumberRange::AtLeast(0));
  }
  float distance() const { return distance_; }
  void SetDistance(float metres);
  void SetFrequency(float hertz);
  void SetDampingRatio(float ratio);

protected:
  b2Joint* Create(b2World& world, const Bodies& bodies) override;

private:
  float distance_ = 1;
  bool autoDistance_ = true;
  float frequency_ = 1;
  float dampingRatio_ = 0;
};

/// A rigid rod between the anchors, or with maxDistanceOnly a rope that only stops them parting.
class DistanceJoint2D : public Joint2D {
public:
  DistanceJoint2D() : Joint2D(false) {}
  static void Describe(Fields<DistanceJoint2D>& f) {
    DescribeBase(f);
    f.Add("distance", &DistanceJoint2D::distance_, NumberRange::AtLeast(0));
    f.Add("autoConfigureDistance", &DistanceJoint2D::autoDistance_);
    f.Add("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
  }
  float distance() const { return distance_; }
  void SetDistance(float metres);
  void SetMaxDistanceOnly(bool on);

protected:
  b2Joint* Create(b2World& world, const Bodies& bodies) override;

private:
  float distance_ = 1;
  bool autoDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
