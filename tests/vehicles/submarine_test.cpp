#include <gtest/gtest.h>

#include <cmath>

#include "vehicles/vehicle_props.hpp"
#include "vehicles/vehicle_scene.hpp"

using namespace engine;
using namespace dino;
using namespace vehicles_test;

namespace {

/// Stand-ins for the sea creatures that hold the submarine.
class OctopusDouble : public OctopusHold {
public:
  int shakes = 0, releases = 0;
  void Shake() override { ++shakes; }
  void Release() override {
    ++releases;
    if (GameController* g = GameController::Find()) g->SetStage(LevelStage::Exploration);
  }
};
class CoralDouble : public CoralHold {
public:
  std::vector<bool> calls;
  void SetStruggle(bool s) override { calls.push_back(s); }
};

class SubmarineTest : public VehicleScene {
protected:
  void SetUp() override {
    VehicleScene::SetUp();
    Open("vehicle_sea_test");
    sub = dynamic_cast<Submarine*>(vehicle);
    ASSERT_NE(sub, nullptr);
  }
  float Tilt() const { return math::WrapDegrees(body->rotation()); }
  Submarine* sub = nullptr;
};

TEST_F(SubmarineTest, ItSwimsTowardTheHeldFingerWithinItsCapAndTilt) {
  Explore();
  Vec3 start = Position();
  Down(start + Vec3{8, 3, 0});
  EXPECT_TRUE(sub->isMoving);
  Vec3 firstAim = sub->targetPoint;
  Vec2 toward = Vec2{firstAim.x - start.x, firstAim.y - start.y}.Normalized();
  float top = 0;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    top = std::max(top, body->speed());
    ASSERT_LE(std::fabs(Tilt()), sub->bodyMaxEuler + 0.01f);
    if (i == 60) {
      EXPECT_GT(Vec2::Dot(body->velocity().Normalized(), toward), 0.9f);
    }
  }
  EXPECT_GT(top, 4);
  EXPECT_LE(top, sub->rightMaxSpeed + 0.3f);
  // The camera follows, and the finger held still keeps steering toward the point under it.
  EXPECT_GT(sub->targetPoint.x, firstAim.x + 3);
  // Dragged behind, it re-steers the same move and backs off to the left.
  Move(Position() + Vec3{-6, 0, 0});
  EXPECT_TRUE(sub->isMoving);
  Frames(60);
  EXPECT_FALSE(sub->movingRight);
  Up();
  EXPECT_FALSE(sub->isMoving);
}

TEST_F(SubmarineTest, ATouchAboveTheWaterLineSteersAtTheWaterLine) {
  Explore();
  Down(Position() + Vec3{3, 30, 0});
  EXPECT_FLOAT_EQ(sub->targetPoint.y, sub->waterHeight);
  Up();
}

TEST_F(SubmarineTest, TheArmTurnsAtMostOnceInItsIntervalAndTheTimerNeverSticks) {
  sub->armTurnTimer = sub->armTurnInterval;  // exactly at the interval: a turn is allowed
  sub->TurnArm(true);
  EXPECT_EQ(sub->armTurnTimer, 0);
  sub->TurnArm(false);  // too soon
  EXPECT_EQ(sub->armTurnTimer, 0);
  Frames(130);  // a little over 2 s
  EXPECT_GE(sub->armTurnTimer, sub->armTurnInterval);
  sub->TurnArm(false);
  EXPECT_EQ(sub->armTurnTimer, 0);
}

TEST_F(SubmarineTest, TheOctopusLetsGoAfterBreakNumCountedTaps) {
  Explore();
  auto* octopus = GameObject::Create("Octopus")->AddComponent<OctopusDouble>();
  player->EnterOctopusGrab(octopus);
  EXPECT_FALSE(player->moveMode);
  EXPECT_TRUE(sub->heldByOctopus);
  Vec3 at = Position() + Vec3{2, 0, 0};
  Frames(90);  // the frighten animation plays out
  Tap(at);
  Tap(at);  // inside the 0.6 s cool-down: not counted
  EXPECT_EQ(sub->breakTaps, 1);
  EXPECT_EQ(octopus->shakes, 1);
  for (int i = 0; i < 2; ++i) {
    Frames(40);
    Tap(at);
  }
  EXPECT_EQ(sub->breakTaps, 3);
  EXPECT_EQ(octopus->releases, 0);  // the last cool-down still runs
  Frames(40);
  EXPECT_EQ(octopus->releases, 1);
  EXPECT_FALSE(sub->heldByOctopus);
  EXPECT_TRUE(player->moveMode);  // the octopus gave control back
  Frames(60);
  EXPECT_EQ(octopus->releases, 1);
}

TEST_F(SubmarineTest, TapsCountEvenWhenTheDriverHasNoFrightenAnimation) {
  sub->frighten.clear();  // an empty name never matches "is the driver frightened"
  auto* octopus = GameObject::Create("Octopus")->AddComponent<OctopusDouble>();
  player->EnterOctopusGrab(octopus);
  sub->BreakFreeTap();
  EXPECT_EQ(sub->breakTaps, 1);
}

TEST_F(SubmarineTest, TheCoralHoldStrugglesWhileTheFingerIsDown) {
  auto* coral = GameObject::Create("Coral")->AddComponent<CoralDouble>();
  player->DisableInput();
  player->EnterCoralStruggle(coral);
  Down(Position() + Vec3{2, 0, 0});
  Up();
  EXPECT_EQ(coral->calls, (std::vector<bool>{true, false}));
}

TEST_F(SubmarineTest, ItAimsAlongAStraightLineAndFiresOnlyWhenTheArmRests) {
  game->SetStage(LevelStage::Battle);
  Vec3 gun = sub->gun->transform().position();
  sub->AimAt(gun + Vec3{0, 10, 0});  // straight up: held to 45°
  Vec3 last = sub->aims.back()->transform().position();
  Vec3 first = sub->muzzle[0]->transform().position();
  EXPECT_NEAR(std::atan2(last.y - first.y, last.x - first.x) * kRadToDeg, 45, 4);
  EXPECT_GE(Vec3::Distance(last, gun), 6.5f);
  sub->AimAt(gun);  // a zero direction stays finite
  for (auto& a : sub->aims) EXPECT_FALSE(std::isnan(a->transform().position().x));
  sub->Fire();
  EXPECT_EQ(game->spawnedObjects.size(), 1u);
  EXPECT_FALSE(sub->canFire);
}

TEST_F(SubmarineTest, AScriptedShotFliesToItsTargetAndCallsBack) {
  bool arrived = false;
  Vec3 target = Position() + Vec3{6, 1, 0};
  sub->ShootAt(target, [&] { arrived = true; });
  EXPECT_NEAR(sub->aims.back()->transform().position().x, target.x, 1e-3f);
  Frames(static_cast<int>((6 * 0.05f + 0.5f + 0.5f) * 60) + 5);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(game->spawnedObjects.empty());  // only a picture: no salvo
}

TEST_F(SubmarineTest, TheHullSwaysAtRestStopsWhileSwimmingAndShakesOnAHit) {
  Explore();
  ClipAnimator* sway = sub->swayAnimation.get();
  ASSERT_NE(sway, nullptr);
  Down(Position() + Vec3{5, 0, 0});
  EXPECT_FLOAT_EQ(sway->speed, 0);
  Up();
  Frames(35);  // the sway resumes half a second after the finger lifts
  EXPECT_FLOAT_EQ(sway->speed, 1);
  EXPECT_TRUE(sway->IsPlaying("Idle"));
  sub->OnAttacked(true);
  EXPECT_TRUE(sway->IsPlaying("Shock"));
  EXPECT_EQ(sub->driverSkeleton->CurrentAnimationName(0), sub->brake);
}

TEST_F(SubmarineTest, InBattleAShoveMovesItAndItDriftsBackToTheBattlePoint) {
  Explore();
  int transition = static_cast<int>(game->transitionTime * 60) + 10;
  game->SetStage(LevelStage::EnterPursuit);
  Frames(transition);
  EXPECT_EQ(body->constraints(), kFreezeRotation) << "rotation frozen, nothing more";
  game->SetStage(LevelStage::EnterBattle);
  Frames(transition);
  game->SetStage(LevelStage::Battle);
  Frames(60);
  Vec2 home = sub->battlePoint.xy();
  ASSERT_LT(Vec2::Distance(body->position(), home), 0.05f);

  // A creature's shove: fast and still near the battle point, it drifts on its own (its drag
  // only); once out past `disengagement` it is slowed and drawn back.
  body->AddForce({3, 1}, ForceMode2D::Impulse);
  Frames(10);
  EXPECT_GT(body->speed(), 2) << "not reined in while near and fast";
  float farthest = 0;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    farthest = std::max(farthest, Vec2::Distance(body->position(), home));
    ASSERT_LE(sub->pendingSwayCalls(), 32u) << "only the calls of the last half second wait";
  }
  EXPECT_GT(farthest, sub->disengagement * 0.9f) << "it drifted out to where it is reined in";
  EXPECT_LT(Vec2::Distance(body->position(), home), 0.1f);
  EXPECT_LT(body->speed(), sub->minSpeed);
  EXPECT_NEAR(Tilt(), 0, 1) << "and levels out";
}

TEST_F(SubmarineTest, TheLampSwitchesBelowItsDepth) {
  auto* lamp = sub->GetComponentInChildren<FrontLight>();
  ASSERT_NE(lamp, nullptr);
  sub->transform().SetPosition({0, -12, 0});
  Frames(2);
  EXPECT_TRUE(lamp->isOn);
  sub->transform().SetPosition({0, -5, 0});
  Frames(2);
  EXPECT_FALSE(lamp->isOn);
}

TEST_F(SubmarineTest, AimDotsHeldAcrossEnterBattleLightAgainInBattle) { ExpectAimDotsBackInBattle({6, 1, 0}); }

}  // namespace
