#pragma once
#include "core/level_hub.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/time/routine.hpp"

namespace dino {

class Car;

/// On each wheel: reports to the car whether it touches the ground, 0.2 s after a change settles.
class Wheel : public engine::Component {
public:
  engine::Handle<Car> car;
  static void Describe(engine::Fields<Wheel>&) {}
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnCollisionStay2D(const engine::Collision2D& c) override;
  void OnCollisionExit2D(const engine::Collision2D& c) override;

private:
  engine::Routine ReportLater(bool airborne);
  engine::RoutineHandle pending_;
};

/// Dust while a wheel touches the ground, none in water.
class GroundCheck : public engine::Component {
public:
  engine::Handle<engine::ParticleSystem> fog;
  bool inWater = false;
  static void Describe(engine::Fields<GroundCheck>& f) { f.Add("fog", &GroundCheck::fog); }
  void SetInWater(bool water);
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnCollisionStay2D(const engine::Collision2D& c) override;
  void OnCollisionExit2D(const engine::Collision2D& c) override;
};

/// Bump sounds from the wheel joints' suspension forces.
class CarBumpy : public engine::Component {
public:
  engine::Handle<engine::WheelJoint2D> frontJoint;
  engine::Handle<engine::WheelJoint2D> backJoint;
  bool frontPlaying = false, backPlaying = false, bothPlaying = false;
  engine::Handle<Car> car;

  static void Describe(engine::Fields<CarBumpy>& f) {
    f.Add("frontJoint", &CarBumpy::frontJoint).Add("backJoint", &CarBumpy::backJoint);
  }
  void Start() override;
  void FixedUpdate() override;
  void PlayBothBump();
  void PlayFrontBump();
  void PlayBackBump();
  void UnlockBoth() { bothPlaying = false; }
  void UnlockFront() { frontPlaying = false; }
  void UnlockBack() { backPlaying = false; }

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }

private:
  void PlayLocked(bool CarBumpy::*lock, const std::vector<std::string>& clips);
};

/// The self-driving car of the menu screens: torque on both wheels up to its top speed.
class CarBody : public engine::Component {
public:
  int speed = 30;
  int maxSpeed = 10;
  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::Rigidbody2D> frontWheel;
  engine::Handle<engine::Rigidbody2D> backWheel;
  bool driving = false;

  static void Describe(engine::Fields<CarBody>& f) {
    f.Add("speed", &CarBody::speed).Add("maxSpeed", &CarBody::maxSpeed).Add("body", &CarBody::body);
    f.Add("frontWheel", &CarBody::frontWheel).Add("backWheel", &CarBody::backWheel);
  }
  /// On frees the body; off freezes it where it is.
  void SetDriving(bool on);
  void SetDrive(bool on) { SetDriving(on); }
  void FixedUpdate() override;
};

}  // namespace dino
