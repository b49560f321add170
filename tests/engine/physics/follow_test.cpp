#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.hpp"

namespace physics_test {
namespace {

using T = RigidbodyType2D;

void ExpectAt(const GameObject* o, Vec2 world, const char* what) {
  const auto* rb = o->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rb->position().x, world.x, 1e-3f) << what;
  EXPECT_NEAR(rb->position().y, world.y, 1e-3f) << what;
  EXPECT_NEAR(o->transform().position().x, world.x, 1e-3f) << what;
  EXPECT_NEAR(o->transform().position().y, world.y, 1e-3f) << what;
}

struct ReparentCase {
  const char* name;
  bool worldPositionStays;
  Vec2 expected;  // world position right after the re-parenting
};

class Reparent : public PhysicsTest, public testing::WithParamInterface<ReparentCase> {};

// The mouth is at (10, 0), turned 90°: local (3, 2) under it is world (8, 3).
TEST_P(Reparent, TheBodyGoesWhereItsObjectNowIsAndRidesWithItsNewParent) {
  const ReparentCase& c = GetParam();
  Physics2D::SetGravity({0, 0});
  GameObject* mouth = GameObject::Create("Mouth");
  mouth->transform().SetPosition({10, 0, 0});
  mouth->transform().SetRotation(90);
  GameObject* car = Body("Car", {3, 2}, T::Dynamic);
  Box(car);
  Steps(2);
  car->transform().SetParent(&mouth->transform(), c.worldPositionStays);
  Steps(1);
  ExpectAt(car, c.expected, "after the re-parenting");
  EXPECT_NEAR(car->GetComponent<Rigidbody2D>()->rotation(), c.worldPositionStays ? 0 : 90, 1e-3f);

  // Dragged and turned by code, a frame at a time.
  for (int i = 0; i < 10; ++i) {
    mouth->transform().Translate({0.5f, -0.2f, 0});
    Frames(1);
  }
  mouth->transform().SetRotation(180);
  Steps(1);
  Vec3 there = mouth->transform().TransformPoint(car->transform().localPosition());
  ExpectAt(car, there.xy(), "dragged by the mouth");
  EXPECT_NEAR(car->GetComponent<Rigidbody2D>()->rotation(), car->transform().rotation(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Reparent,
                         testing::Values(ReparentCase{"KeepingTheWorldPose", true, {3, 2}},
                                         ReparentCase{"KeepingTheLocalPose", false, {8, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chassis body with a wheel body below it, under a plain rig object. The wheel's body is made
// first, so the world lists it before the chassis.
class Follow : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics2D::SetGravity({0, 0});
    rig = GameObject::Create("Rig");
    chassisObject = GameObject::Create("Chassis", rig);
    wheelObject = GameObject::Create("Wheel", chassisObject);
    wheelObject->transform().SetLocalPosition({2, -0.5f, 0});
    wheel = wheelObject->AddComponent<Rigidbody2D>();
    chassis = chassisObject->AddComponent<Rigidbody2D>();
    Box(chassisObject);
    Box(wheelObject, {0.3f, 0.3f});
  }
  GameObject *rig = nullptr, *chassisObject = nullptr, *wheelObject = nullptr;
  Rigidbody2D *chassis = nullptr, *wheel = nullptr;
};

TEST_F(Follow, BodiesFollowAnAncestorMovedByCodeButNotOneMovedByTheSimulation) {
  // Both under way at the same speed: the wheel keeps its offset however the list is ordered.
  chassis->SetVelocity({5, 0});
  wheel->SetVelocity({5, 0});
  Steps(5);
  Vec2 offset = wheel->position() - chassis->position();
  EXPECT_NEAR(offset.x, 2, 1e-4f);
  EXPECT_NEAR(offset.y, -0.5f, 1e-4f);

  rig->transform().Translate({0, 3, 0});
  Steps(1);
  offset = wheel->position() - chassis->position();
  EXPECT_NEAR(chassis->position().y, 3, 1e-4f);
  EXPECT_NEAR(offset.x, 2, 1e-4f) << "the wheel came along in the same step as its chassis";
  EXPECT_NEAR(offset.y, -0.5f, 1e-4f);
  EXPECT_NEAR(chassis->velocity().x, 5, 1e-4f) << "a carried body keeps its speed";

  // The chassis alone moves by the simulation: the wheel's object moves with it at the write-back,
  // but its body, asleep or not, stays where it was and puts its object back.
  wheel->SetVelocity({0, 0});
  Vec2 wheelAt = wheel->position(), chassisAt = chassis->position();
  Steps(5);
  EXPECT_NEAR(chassis->position().x - chassisAt.x, 0.5f, 1e-3f);
  EXPECT_NEAR(wheel->position().x, wheelAt.x, 1e-4f);
  EXPECT_NEAR(wheelObject->transform().position().x, wheelAt.x, 1e-4f);
}

TEST_F(Follow, ABodyTeleportLeavesTheBodiesBelowInPlace) {
  Steps(1);
  Vec2 wheelAt = wheel->position();
  chassis->SetPosition({-4, 0});
  chassis->SetRotation(30);
  Steps(2);
  EXPECT_NEAR(chassis->position().x, -4, 1e-4f);
  EXPECT_NEAR(wheel->position().x, wheelAt.x, 1e-4f) << "as after a step, not as a move of the object";
  EXPECT_NEAR(wheelObject->transform().position().x, wheelAt.x, 1e-4f);
}

}  // namespace
}  // namespace physics_test
