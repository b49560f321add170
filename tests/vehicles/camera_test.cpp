/*
 * Checks two cameras: the level's staged camera and a simple follower that eases toward its
 * target. In the first group a test sets an entering stage and steps frames until the camera
 * itself moves the level on, from EnterPursuit to Pursuit and from EnterBattle to Battle, while
 * the field of view changes along the way. The second group needs no scene and builds its target
 * and camera from bare objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/follow_camera.hpp"
#include "engine/time/time.hpp"
#include "vehicles/camera_follow.hpp"
#include "vehicles/vehicle_scene.hpp"

using namespace engine;
using namespace dino;
using namespace vehicles_test;

namespace {

class CameraStageTest : public VehicleScene {
protected:
  void SetUp() override {
    VehicleScene::SetUp();
    Open("vehicle_test");
    cam = game->GetCamera();
    follow = cam->GetCamera();
  }
  float Fov() const { return Camera::Main()->fieldOfView; }
  CameraController* cam = nullptr;
  FollowCamera* follow = nullptr;
};

TEST_F(CameraStageTest, TheVehicleIsTargetTwoAndTheCameraMovesTheLevelOnToPursuitAndBattle) {
  ASSERT_EQ(follow->targetCount(), 3);
  EXPECT_EQ(follow->GetTarget(2)->target.get(), &vehicle->gameObject());
  EXPECT_FLOAT_EQ(Fov(), cam->fieldOfView);
  game->SetStage(LevelStage::EnterPursuit);
  int frames = static_cast<int>(game->transitionTime * 60);
  // Looks three frames before the transition ends and then two frames after: for a two-second
  // transition these are frames 117 and 122, so the stage has to change between them.
  Frames(frames - 3);
  EXPECT_EQ(game->GetStage(), LevelStage::EnterPursuit);
  EXPECT_GT(Fov(), cam->fieldOfView + 20);
  Frames(5);
  EXPECT_EQ(game->GetStage(), LevelStage::Pursuit);
  EXPECT_FLOAT_EQ(Fov(), cam->view);
  game->SetStage(LevelStage::EnterBattle);
  // The vertical influence passes from the vehicle to target 1 as soon as the stage is set, before
  // a frame has run.
  EXPECT_FLOAT_EQ(follow->GetTarget(1)->influenceV, 1);
  EXPECT_FLOAT_EQ(follow->GetTarget(2)->influenceV, 0);
  Frames(frames - 3);
  EXPECT_EQ(game->GetStage(), LevelStage::EnterBattle);
  Frames(5);
  EXPECT_EQ(game->GetStage(), LevelStage::Battle);
  game->SetStage(LevelStage::EndBattle);
  // The view changes by 6 degrees a second, so a gap of 12 degrees takes 120 frames; ten more are
  // added to be sure it has arrived.
  Frames(static_cast<int>((cam->view - cam->maxFov) / 6 * 60) + 10);
  EXPECT_FLOAT_EQ(Fov(), cam->maxFov);
}

TEST_F(CameraStageTest, ABattleViewClosesInOverTheTransitionAndTheEndWidensGradually) {
  cam->battleView = 40;
  game->SetStage(LevelStage::EnterPursuit);
  int frames = static_cast<int>(game->transitionTime * 60);
  Frames(frames + 2);
  ASSERT_EQ(game->GetStage(), LevelStage::Pursuit);
  game->SetStage(LevelStage::EnterBattle);
  Frames(frames / 2);
  EXPECT_NEAR(Fov(), (cam->view + 40) / 2, 3);  // half-way there
  Frames(frames / 2 + 3);
  ASSERT_EQ(game->GetStage(), LevelStage::Battle);
  EXPECT_FLOAT_EQ(Fov(), 40);
  game->SetStage(LevelStage::EndBattle);
  Frames(60);
  EXPECT_NEAR(Fov(), 46, 0.5f);  // 6 degrees a second, no jump
  // With maxFov at 80, the remaining 34 degrees take 34 / 6 * 60 = 340 frames.
  Frames(static_cast<int>((cam->maxFov - 46) / 6 * 60) + 10);
  EXPECT_FLOAT_EQ(Fov(), cam->maxFov);
}

TEST_F(CameraStageTest, ATransitionTimeOfZeroMovesOnAtOnceWithFiniteValues) {
  game->transitionTime = 0;
  game->SetStage(LevelStage::EnterPursuit);
  Frames(2);
  EXPECT_EQ(game->GetStage(), LevelStage::Pursuit);
  EXPECT_FLOAT_EQ(Fov(), cam->view);
  game->SetStage(LevelStage::EnterBattle);
  Frames(2);
  EXPECT_EQ(game->GetStage(), LevelStage::Battle);
  // A NaN stays in a position once it gets there, so one produced by the zero-length transition
  // would still show after these frames.
  Frames(30);
  EXPECT_FALSE(std::isnan(Position().x) || std::isnan(Position().y));
}

// The view seeks 70 plus 2.5 times the speed, widening by 5 degrees a second and narrowing by 2.5.
// At speed 6 it would seek 85, so the limit of 80 cuts it off. In the last case the motion is only
// vertical and still widens the view, although 70.02 is within 0.1 of the view at rest.
TEST_F(CameraStageTest, TheSpeedZoomSeeksTheNormalViewPlusTheSpeed) {
  struct Case {
    float fov;
    Vec2 velocity;
    float expected;  // after one physics step
  };
  const float step = Time::fixedDelta;
  const Case cases[] = {
      {70.05f, {0, 0}, 70.05f},           // at rest and within 0.1: untouched
      {75, {0, 0}, 75 - 2.5f * step},     // at rest, wider: narrows
      {70, {2, 0}, 70 + 5 * step},        // moving: widens toward 70 + 2.5 × 2
      {79.99f, {6, 0}, 80},               // never past maxFov
      {70.02f, {0, 0.5f}, 70.02f + 5 * step},
  };
  for (const Case& c : cases) {
    // Each case sets its own starting view, so none depends on the result of the one before.
    Camera::Main()->fieldOfView = c.fov;
    cam->FollowVehicleMotion(c.velocity, {0, 2});
    EXPECT_NEAR(Fov(), c.expected, 1e-4f) << c.fov;
    EXPECT_FLOAT_EQ(follow->offsetY, 2) << "on land the vertical offset stays the vehicle's";
  }
  // A negative value selects 0.15, while zero is taken as given.
  cam->SetSmoothness(-1);
  EXPECT_FLOAT_EQ(follow->smoothnessX, 0.15f);
  cam->SetSmoothness(0);
  EXPECT_FLOAT_EQ(follow->smoothnessY, 0);
}

class CameraFollowTest : public testing_support::EngineTest {};

TEST_F(CameraFollowTest, ItEasesInOverItsFirstSecondEvenWhenTheSceneStartsLate) {
  Frames(300);  // the game has run for a while: the easing must not start at full strength
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({10, 4, 0});
  GameObject* camObj = GameObject::Create("Cam");
  camObj->transform().SetPosition({0, 0, -10});
  auto* f = camObj->AddComponent<CameraFollow>();
  f->_Target = target;
  Frames(1);
  EXPECT_LT(camObj->transform().position().x, 1);  // no jump onto the target
  // 71 frames in all, just over the one second of easing, so the camera should now sit on the
  // target; its own depth of -10 must survive the move.
  Frames(70);
  EXPECT_NEAR(camObj->transform().position().x, 10, 1e-3f);
  EXPECT_NEAR(camObj->transform().position().y, 4, 1e-3f);
  EXPECT_FLOAT_EQ(camObj->transform().position().z, -10);
}

TEST_F(CameraFollowTest, BoundsHoldTheCameraAndTheLowerBoundWins) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({50, 50, 0});
  GameObject* camObj = GameObject::Create("Cam");
  auto* f = camObj->AddComponent<CameraFollow>();
  f->_Target = target;
  f->useBounds = true;
  f->_MaxXAndY = {5, 5};
  // The x bounds cross on purpose: 50 is cut to the maximum 5, then raised to the minimum 8. In y
  // the bounds are in order, so the maximum 5 holds.
  f->_MinXAndY = {8, 0};
  Frames(80);
  EXPECT_FLOAT_EQ(camObj->transform().position().x, 8);
  EXPECT_FLOAT_EQ(camObj->transform().position().y, 5);
}

}  // namespace
