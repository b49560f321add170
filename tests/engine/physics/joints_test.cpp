/*
 * Builds small rigs of bodies tied by 2D joints, runs them for a fixed number of steps and
 * compares the outcome with figures worked out from the physics, such as rolling speed, limit
 * angle, spring sag and breaking load. The driving and braking tests share the car from BuildCar;
 * the others build their own bodies. Most checks assume the motion has settled, so step counts and
 * tolerances belong together.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.hpp"

namespace physics_test {
namespace {

using T = RigidbodyType2D;

/// A chassis on two wheels joined by motorised wheel joints, standing on flat ground.
struct Car {
  GameObject* body;
  // wheels[i] and joints[i] belong together; 0 is the front, at x = 0.8.
  GameObject* wheels[2];
  WheelJoint2D* joints[2];
};

// Expects ground at y = 0. The body's box spans y 1.0 to 1.4, so wheels of radius 0.4, which reach
// 0.8, clear it by 0.2.
Car BuildCar(float motorDegreesPerSecond, float radius) {
  Car car{};
  car.body = GameObject::Create("Car");
  car.body->transform().SetPosition({0, 1.2f, 0});
  car.body->AddComponent<Rigidbody2D>()->SetMass(2);
  car.body->AddComponent<BoxCollider2D>()->SetSize({2, 0.4f});
  for (int i = 0; i < 2; ++i) {
    GameObject* w = GameObject::Create(i == 0 ? "Front" : "Back");
    w->transform().SetPosition({i == 0 ? 0.8f : -0.8f, radius, 0});
    w->AddComponent<Rigidbody2D>()->SetMass(0.5f);
    auto* c = w->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetMaterial({1.0f, 0});
    auto* j = car.body->AddComponent<WheelJoint2D>();
    // The anchor is in the car's own space, whose origin is at y 1.2: with radius 0.4 it is -0.8,
    // which is the wheel's centre at world y 0.4.
    j->SetAnchor({i == 0 ? 0.8f : -0.8f, radius - 1.2f});
    j->SetConnectedBody(w->GetComponent<Rigidbody2D>());
    // No SetUseMotor(true) follows: the driving tests rely on SetMotor being enough for a wheel
    // joint.
    j->SetMotor({motorDegreesPerSecond, 200});
    car.wheels[i] = w;
    car.joints[i] = j;
  }
  return car;
}

struct DriveCase {
  const char* name;
  float motor;  // degrees per second
};

class CarDrive : public PhysicsTest, public testing::WithParamInterface<DriveCase> {};

// Negative motor speeds turn the wheels clockwise, which rolls the car to the right; the car settles
// at the rolling speed the motor sets: |ω| · r.
TEST_P(CarDrive, DrivesWhereTheMotorSaysAndSettlesAtItsSpeed) {
  const float radius = 0.4f;
  const float motor = GetParam().motor;
  Ground(1.0f);
  Car car = BuildCar(motor, radius);
  auto* rb = car.body->GetComponent<Rigidbody2D>();
  Steps(150);
  // Sampled twice, 50 steps apart, to tell a settled speed from one that is still rising.
  float v1 = rb->velocity().x;
  Steps(50);
  float v2 = rb->velocity().x;
  // For -360 degrees per second this is 2π · 0.4 = 2.51 to the right, and for 720 it is -5.03.
  float expected = -motor * kDegToRad * radius;
  EXPECT_GT(v2 * expected, 0) << "drives the way the sign says";
  EXPECT_NEAR(v2, expected, std::fabs(expected) * 0.05f);
  EXPECT_NEAR(v1, v2, std::fabs(expected) * 0.05f) << "settled";
  EXPECT_NEAR(car.joints[0]->jointSpeed(), motor, std::fabs(motor) * 0.05f);
  EXPECT_NEAR(car.body->transform().position().y, 1.2f, 0.3f) << "on its suspension, not sunk or flipped";
  EXPECT_LT(std::fabs(car.body->transform().rotation()), 10);
}

INSTANTIATE_TEST_SUITE_P(Physics, CarDrive,
                         testing::Values(DriveCase{"RightSlow", -180}, DriveCase{"Right", -360},
                                         DriveCase{"Left", 360}, DriveCase{"LeftFast", 720}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MotorOffAndAngularDragBrakeTheCar) {
  Ground(1.0f);
  Car car = BuildCar(-360, 0.4f);
  auto* rb = car.body->GetComponent<Rigidbody2D>();
  Steps(100);
  // Makes sure the car was really driving, or the standstill below would prove nothing.
  ASSERT_GT(rb->velocity().x, 1);
  // The motors go off first, as they would otherwise keep working against the drag. The drag then
  // slows the wheels' spin, and their grip on the ground slows the car.
  for (auto* j : car.joints) j->SetUseMotor(false);
  for (auto* w : car.wheels) w->GetComponent<Rigidbody2D>()->SetAngularDrag(100);
  Steps(100);
  EXPECT_LT(std::fabs(rb->velocity().x), 0.1f);
}

TEST_F(PhysicsTest, HingeLimitsAndMotorInDegrees) {
  GameObject* base = Body("Base", {0, 0}, T::Static);
  // The hinge connects to a Rigidbody2D, so the static base needs one of its own.
  base->AddComponent<Rigidbody2D>()->SetBodyType(T::Static);
  GameObject* arm = Body("Arm", {1, 0}, T::Dynamic);
  Box(arm, {2, 0.2f});
  auto* hinge = arm->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(base->GetComponent<Rigidbody2D>());
  // The arm is 2 long and centred at x = 1, so its left end lies on the base at the origin.
  hinge->SetAnchor({-1, 0});
  hinge->SetLimits({-30, 30});
  hinge->SetUseLimits(true);
  Steps(100);
  // The arm hangs from its pivot, held at the limit: the base turns -30..30 relative to the arm.
  EXPECT_NEAR(arm->transform().rotation(), -30, 2);
  EXPECT_NEAR(std::fabs(hinge->jointAngle()), 30, 2);
  // With the limits still on, the arm would stop at 30 degrees and never hold the motor's speed.
  hinge->SetUseLimits(false);
  hinge->SetMotor({90, 1000});
  hinge->SetUseMotor(true);
  Steps(50);
  EXPECT_NEAR(std::fabs(arm->GetComponent<Rigidbody2D>()->angularVelocity()), 90, 5);
}

TEST_F(PhysicsTest, FixedSpringAndDistanceJointsHoldTheirBodies) {
  Physics2D::SetGravity({0, -9.81f});
  GameObject* anchor = Body("Anchor", {0, 10}, T::Kinematic);
  Box(anchor);
  auto* anchorBody = anchor->GetComponent<Rigidbody2D>();

  GameObject* welded = Body("Welded", {2, 10}, T::Dynamic);
  Box(welded);
  welded->AddComponent<FixedJoint2D>()->SetConnectedBody(anchorBody);

  GameObject* rod = Body("Rod", {-8, 10}, T::Dynamic);
  Box(rod, {0.5f, 0.5f});
  auto* dj = rod->AddComponent<DistanceJoint2D>();
  // The anchor point is world (-5, 10), 3 units to the right of the rod, so the rod starts level
  // with it and swings down like a pendulum.
  dj->SetConnectedAnchor({-5, 0});
  dj->SetConnectedBody(anchorBody);

  GameObject* spring = Body("Spring", {0, 7}, T::Dynamic);
  Box(spring, {0.5f, 0.5f});
  auto* sj = spring->AddComponent<SpringJoint2D>();
  // A damping ratio of 1 is critical damping: the load settles at its sag instead of bobbing
  // around it.
  sj->SetFrequency(2);
  sj->SetDampingRatio(1);
  sj->SetConnectedBody(anchorBody);

  Steps(150);
  EXPECT_NEAR(welded->transform().position().x, 2, 0.05f);
  EXPECT_NEAR(welded->transform().position().y, 10, 0.05f);
  EXPECT_NEAR(Vec2::Distance(rod->transform().position().xy(), {-5, 10}), 3, 0.05f) << "swung down on its rod";
  // The rod is still swinging, so this depends on the step count: 150 steps of 0.02 s are 3 s,
  // when it passes near its lowest point, about y 7.
  EXPECT_LT(rod->transform().position().y, 8);
  // A 2 Hz spring sags by g / ω² below its rest length of 3.
  float sag = 9.81f / ((2 * 3.14159f * 2) * (2 * 3.14159f * 2));
  // The sag is 9.81 / 157.9 = 0.062, just more than the tolerance, so a spring that did not give
  // at all would fail.
  EXPECT_NEAR(spring->transform().position().y, 7 - sag, 0.05f);
  EXPECT_NEAR(sj->reactionForce().y, -9.81f * spring->GetComponent<Rigidbody2D>()->mass(), 0.2f) << "it pulls the anchor down";
}

TEST_F(PhysicsTest, JointBreaksPastItsForceAndTellsItsObject) {
  GameObject* anchor = Body("Anchor", {0, 10}, T::Static);
  anchor->AddComponent<Rigidbody2D>()->SetBodyType(T::Static);
  GameObject* load = Body("Load", {0, 8}, T::Dynamic);
  Box(load);
  auto* rb = load->GetComponent<Rigidbody2D>();
  rb->SetMass(1);
  auto* joint = load->AddComponent<DistanceJoint2D>();
  joint->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
  // The limit lies between the two loads: 1 kg pulls with 9.81 N, 5 kg with about 49 N.
  joint->SetBreakForce(30);
  struct Ear : Component {
    int heard = 0;
    void Awake() override {
      OnMessage("OnJointBreak2D", [this](const std::any&) { ++heard; });
    }
  };
  auto* ear = load->AddComponent<Ear>();
  // The joint is expected to be gone after breaking, so the handle is what gets tested then; the
  // raw pointer is used only while it holds.
  Handle<DistanceJoint2D> h(joint);
  Steps(20);
  EXPECT_TRUE(h) << "about 10 N holds";
  EXPECT_NEAR(joint->reactionForce().Length(), 9.81f, 0.5f);
  rb->SetMass(5);
  Steps(5);
  EXPECT_FALSE(h) << "about 49 N breaks it";
  EXPECT_EQ(ear->heard, 1);
  Steps(20);
  // Freed from y 8, the load falls about ½ · 9.81 · 0.5² = 1.2 over these 25 steps, so it must
  // have come loose almost at once.
  EXPECT_LT(load->transform().position().y, 7);
}

}  // namespace
}  // namespace physics_test
