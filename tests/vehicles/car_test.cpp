#include <gtest/gtest.h>

#include <cmath>

#include "core/mgr_level.hpp"
#include "vehicles/bullet.hpp"
#include "vehicles/vehicle_scene.hpp"

using namespace engine;
using namespace dino;
using namespace vehicles_test;

namespace {

class CarTest : public VehicleScene {
protected:
  void SetUp() override {
    VehicleScene::SetUp();
    Open("vehicle_test");
    car = dynamic_cast<Car*>(vehicle);
    ASSERT_NE(car, nullptr);
  }
  Car* car = nullptr;
};

TEST_F(CarTest, HeldRightItDrivesRightUpToItsCapAndRollsOutWhenLifted) {
  Explore();
  EXPECT_TRUE(player->moveMode);
  float x0 = Position().x;
  Down(Position() + Vec3{6, 0, 0});
  EXPECT_TRUE(car->isMoving);
  EXPECT_EQ(car->driveState, CarDriveState::RightMove);
  float top = Run(3);
  EXPECT_GT(Position().x - x0, 5);
  EXPECT_GT(top, 2.5f);
  EXPECT_LE(top, car->rightMaxSpeed);
  Up();
  EXPECT_FALSE(car->isMoving);
  Run(4);
  EXPECT_LT(body->speed(), car->minSpeed);
  EXPECT_EQ(car->driveState, CarDriveState::StopMove);
  EXPECT_TRUE(car->backWheel->freezeRotation());  // at rest the wheels end frozen
}

TEST_F(CarTest, ALowerLeftCapHoldsTheCarBackWhenItBacksOff) {
  Explore();
  car->leftMaxSpeed = 2;
  float x0 = Position().x;
  Down(Position() - Vec3{6, 0, 0});
  EXPECT_EQ(car->driveState, CarDriveState::LeftMove);
  EXPECT_FALSE(car->movingRight);
  float top = Run(3);
  EXPECT_LT(Position().x, x0 - 2);
  EXPECT_LE(top, 2.0f);
  Up();
}

TEST_F(CarTest, AReversalBrakesAndRefusesMovesUntilTheCarHasSlowed) {
  Explore();
  Down(Position() + Vec3{6, 0, 0});
  Run(2);
  Up();
  Down(Position() - Vec3{6, 0, 0});  // the other side while it still rolls right
  EXPECT_EQ(car->driveState, CarDriveState::Brake);
  EXPECT_FALSE(car->isMoving);
  EXPECT_FLOAT_EQ(car->backWheel->angularDrag(), car->brakeDrage);
  Up();
  Down(Position() + Vec3{6, 0, 0});  // refused: only the point is kept
  EXPECT_FALSE(car->isMoving);
  Up();
  Run(3);
  EXPECT_EQ(car->driveState, CarDriveState::StopMove);
  Down(Position() + Vec3{6, 0, 0});
  EXPECT_TRUE(car->isMoving);
  Up();
}

TEST_F(CarTest, LeftOfTheLimitAMoveLeftBrakesAtOnce) {
  Explore();
  car->leftLimit = static_cast<int>(Position().x) + 1;
  float x0 = Position().x;
  Down(Position() - Vec3{6, 0, 0});
  EXPECT_FALSE(car->isMoving);  // braked in its first step; at rest it is soon StopMove again
  Run(1);
  EXPECT_GT(Position().x, x0 - 0.2f);
  Up();
  Down(Position() + Vec3{6, 0, 0});  // to the right it may go
  Run(1);
  EXPECT_GT(Position().x, x0 + 1);
  Up();
}

TEST_F(CarTest, TheBodyNeverTiltsPastThirtyDegrees) {
  struct Case {
    float rotation, expected;
  };
  for (Case c : {Case{40, 30}, Case{320, 330}, Case{-40, 330}, Case{10, 10}, Case{350, 350}, Case{179, 30}}) {
    body->SetRotation(c.rotation);
    car->IdleStep();
    float z = std::fmod(body->rotation() + 360.0f, 360.0f);
    EXPECT_NEAR(z, c.expected, 1e-3f) << "from " << c.rotation;
  }
  body->SetRotation(0);
  // And while driving over the slope's edges it stays inside the limit.
  Explore();
  Down(Position() + Vec3{30, 0, 0});
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    float z = std::fmod(body->rotation() + 360.0f, 360.0f);
    ASSERT_TRUE(z <= car->bodyMaxEuler + 0.5f || z >= 360 - car->bodyMaxEuler - 0.5f) << z;
  }
  Up();
}

TEST_F(CarTest, ItClimbsTheSlope) {
  Explore();
  Down(Position() + Vec3{20, 0, 0});  // well right of the car: it keeps driving while held
  float x = 0;
  for (int i = 0; i < 25 * 60 && x < 64; ++i) {
    Frames(1);
    x = Position().x;
  }
  EXPECT_GT(x, 64) << "stuck at " << x << ", " << Position().y;
  EXPECT_GT(Position().y, 10);
  Up();
}

TEST_F(CarTest, ALobbedShotPassesThroughTheAimedPointAndTheFireComesBack) {
  game->SetStage(LevelStage::Battle);
  Vec3 aim = Position() + Vec3{12, 0.5f, 0};
  Down(aim);
  Frames(10);  // the first 0.1 s after a release do not aim
  Move(aim);
  EXPECT_NEAR(car->aimX, aim.x, 0.05f);
  EXPECT_NEAR(car->aimY, aim.y, 0.05f);
  Up();
  EXPECT_FALSE(car->canFire);
  ASSERT_EQ(game->spawnedObjects.size(), 1u);
  GameObject* shot = game->spawnedObjects[0].get();
  float nearest = 1e9f;
  for (int i = 0; i < 300 && game->spawnedObjects.size() == 1 && shot == game->spawnedObjects[0].get(); ++i) {
    Vec3 p = shot->transform().position();
    nearest = std::min(nearest, Vec3::Distance({p.x, p.y, 0}, {aim.x, aim.y, 0}));
    Frames(1);
  }
  EXPECT_LT(nearest, 0.3f);
  EXPECT_TRUE(game->spawnedObjects.empty());  // it ended on the ground and reported
  Frames(static_cast<int>(car->bulletCD * 60) + 2);
  EXPECT_TRUE(car->canFire);
}

TEST_F(CarTest, AimingLeftOrBelowIsClampedAndDivisionFiresThreeAtItsSpread) {
  game->SetStage(LevelStage::Battle);
  Vec3 m = car->muzzle[0]->transform().position();
  car->AimAt(Position() + Vec3{-10, -10, 0});
  EXPECT_NEAR(car->aimX, m.x + 5, 1e-3f);
  EXPECT_NEAR(car->aimY, Position().y - 2, 1e-3f);
  car->fireNum = 3;
  car->aimX = 20;
  car->aimY = 2;
  car->Fire();
  ASSERT_EQ(game->spawnedObjects.size(), 3u);
  std::vector<float> xs;
  for (auto& s : game->spawnedObjects) xs.push_back(s->GetComponent<Bullet>()->TargetX);
  EXPECT_EQ(xs, (std::vector<float>{20, 23, 17}));
  EXPECT_EQ(game->salvoSize, 3);
}

TEST_F(CarTest, FiringNeverLocks) {
  game->SetStage(LevelStage::Battle);
  // Division with a single muzzle fires what there is.
  car->muzzle.resize(1);
  car->fireNum = 3;
  car->aimX = Position().x + 10;
  car->aimY = 1;
  car->Fire();
  EXPECT_EQ(game->spawnedObjects.size(), 1u);
  EXPECT_EQ(game->salvoSize, 1);
  Run(5);
  EXPECT_TRUE(car->canFire);
  // With a shot that cannot be made the boss could never be beaten: the game goes back to the map
  // (the fire stays off on the way, so the way back starts once).
  car->bullet = TemplateRef{};
  car->Fire();
  EXPECT_FALSE(car->canFire);
  EXPECT_TRUE(game->spawnedObjects.empty());
  EXPECT_TRUE(StepUntil([this] { return eng().scenes().active().name() == MgrLevel::kMapScene; }, 400));
  Frames(60);  // the veil lifts and the loader lets go
}

TEST_F(CarTest, AScriptedShotLightsTheDotsThenArrivesAndTheDriverCheers) {
  bool arrived = false;
  Vec3 m = car->muzzle[0]->transform().position();
  car->ShootAt({m.x, m.y + 3, 0}, [&] { arrived = true; });  // straight above the muzzle: no division by zero
  for (auto& dot : car->aims) {
    Vec3 p = dot->transform().position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  }
  Frames(static_cast<int>((6 * 0.05f + 0.5f) * 60) + 2);
  EXPECT_FALSE(arrived);
  Frames(40);
  EXPECT_TRUE(arrived);
  // A single aim dot sits at the aimed point.
  car->aims.resize(1);
  car->aimDots.resize(1);
  car->AimAt(Position() + Vec3{10, 0, 0});
  Vec3 dot = car->aims[0]->transform().position();
  EXPECT_NEAR(dot.x, car->aimX, 1e-3f);
  EXPECT_NEAR(dot.y, car->aimY, 1e-3f);
}

TEST_F(CarTest, PursuitGlidesOnSpinningMotorsAndBattleParksAtTheBattlePoint) {
  game->SetStage(LevelStage::EnterPursuit);
  EXPECT_TRUE(car->frontJoint->useMotor());
  EXPECT_FLOAT_EQ(car->frontJoint->motor().motorSpeed, -100 * game->pursuitSpeed);
  float x0 = Position().x;
  Frames(static_cast<int>(game->transitionTime * 60) + 3);  // the camera moves the stage on
  EXPECT_EQ(game->GetStage(), LevelStage::Pursuit);
  EXPECT_NEAR(Position().x, x0 + game->transitionTime * game->pursuitSpeed, 1.5f);
  Frames(60);
  EXPECT_NEAR(Position().x, x0 + (game->transitionTime + 1) * game->pursuitSpeed, 2);
  game->SetStage(LevelStage::EnterBattle);
  Frames(40);
  EXPECT_NEAR(Position().x, vehicle->battlePoint.x, 0.5f);
  EXPECT_FALSE(car->frontJoint->useMotor());
  for (Rigidbody2D* wheel : {car->frontWheel.get(), car->backWheel.get()}) {
    EXPECT_LT(Vec2::Distance(wheel->position(), body->position()), 1.5f) << "the wheels came along";
    EXPECT_EQ(wheel->constraints(), kFreezeAll);
  }
}

// Rammed into the boss on the way in, the car used to keep spinning on the spot for the whole fight.
TEST_F(CarTest, TheCarEntersBattleSpinningAndTiltedAndStandsUprightThroughIt) {
  game->SetStage(LevelStage::EnterPursuit);
  Frames(static_cast<int>(game->transitionTime * 60) + 3);
  body->SetConstraints(kConstraintsNone);
  body->SetRotation(35);
  body->SetAngularVelocity(720);
  game->SetStage(LevelStage::EnterBattle);
  for (int i = 0; i < 180; ++i) {
    body->AddTorque(5000);  // knocks and recoils in the fight
    Frames(1);
    float z = std::remainder(vehicle->transform().rotation(), 360.0f);
    ASSERT_NEAR(z, 0, 1) << "frame " << i;
  }
  EXPECT_EQ(body->constraints(), kFreezeAll);
  for (Rigidbody2D* wheel : {car->frontWheel.get(), car->backWheel.get()})
    EXPECT_LT(wheel->position().y, body->position().y) << "on its wheels";
}

TEST_F(CarTest, AimDotsHeldAcrossEnterBattleLightAgainInBattle) { ExpectAimDotsBackInBattle({8, 1, 0}); }

}  // namespace
