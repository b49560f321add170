// Level two's script on the real level: the opening, the door-and-lift start, the cut-scenes and the
// chomper's ride keep their timings and order, each hands control back with Exploration, and the
// river's fish never pile up.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "dinosaurs/green_mucus.hpp"
#include "dinosaurs/venom.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "environment/jump_fish.hpp"
#include "level/level_two.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/car.hpp"

using namespace engine;
using namespace dino;

namespace {

class LevelTwoTest : public testing_support::LevelScriptTest<LevelTwo> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level2"); }
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level2"); }
  bool CarShown() const {
    for (Renderer* r : game->GetCar()->gameObject().GetComponentsInChildren<Renderer>(true))
      if (!r->enabled()) return false;
    return true;
  }
  // Splashes are made at the scene's root.
  static int Roots(const std::string& name) {
    int n = 0;
    for (GameObject* o : AllRootObjects()) n += o->name() == name;
    return n;
  }
};

TEST_F(LevelTwoTest, OpeningJumpsTheBossInWhileATapRaisesTheCarOffTheSand) {
  OpenLevel();
  double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Dilophosaurus* boss = level->GetDilophosaurus();
  SmallAnkylosaurus* prey = level->GetSmallAnkylosaurus();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(prey, nullptr);
  ASSERT_NE(level->GetBigAnkylosaurus(), nullptr);
  EXPECT_EQ(level->GetMusicName(), "anm_02_monitor");  // the overlay fades it out
  const float startX = boss->transform().position().x;
  GameObject* left = level->doors[0].get();
  GameObject* lift = level->startPosition.get();
  ASSERT_TRUE(left && lift);
  const float leftX = left->transform().position().x, liftY = lift->transform().position().y;
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };

  at(0.5);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->eat);
  at(1.1);
  EXPECT_NEAR(boss->transform().position().x - startX, 8, 0.05f) << "the jump in lasts 1 s";
  at(1.4);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake) << "it quakes 1.3 s in";
  at(4.1);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->huddle);
  Tap({640, 360});
  double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  at(6.2);
  EXPECT_NEAR(boss->transform().position().x - startX, 12, 0.05f) << "then walks 4 more in 2 s";
  // Doors open 1.5 s after the tap, over 1.5 s; the lift rises 1.5 s; the car is the child's 2 s later.
  RunFor(onStage + 2.95 - Time::time);
  EXPECT_NEAR(left->transform().position().x - leftX, -4, 0.1f);
  EXPECT_NEAR(lift->transform().position().y, liftY, 0.01f) << "the lift waits for the doors";
  double exploration = RunUntilStage(LevelStage::Exploration, 5 * 60);
  ASSERT_GE(exploration, 0);
  EXPECT_NEAR(lift->transform().position().y - liftY, 4.86f, 0.05f);
  EXPECT_NEAR(exploration - onStage, 6.5, 0.1);
  EXPECT_TRUE(InControl());
  EXPECT_FALSE(game->GetCar()->IsOnSand()) << "the start is off the sand";
}

TEST_F(LevelTwoTest, SevenCheckpointsEachHaveTheirOperationByName) {
  OpenLevel();
  Log::SetEnabled(true);  // the release model turned it off at start-up; the binding comes after
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(),
            (std::vector<std::string>{"Zone", "Chomper", "Braking", "Sand", "Venom", "Pursuit", "Battle"}));
  ASSERT_EQ(zone->callbacks.size(), 7u);
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level2'"));
}

TEST_F(LevelTwoTest, AFishLeapsEveryEightSecondsAndNoneOutstaysTheView) {
  OpenLevel();
  GameObject* start = level->fishStart.get();
  ASSERT_NE(start, nullptr);
  RunFor(7.9);
  EXPECT_EQ(start->childCount(), 0u);
  RunFor(0.2);
  ASSERT_EQ(start->childCount(), 1u);
  EXPECT_NE(start->child(0)->GetComponent<JumpFish>(), nullptr);
  // A fish that never reaches its own end: the template's own remover takes it once out of sight.
  start->child(0)->GetComponent<JumpFish>()->maxBoundary = 100000;
  RunFor(60);
  EXPECT_LE(start->childCount(), 2u);
}

TEST_F(LevelTwoTest, AmbushShootsTheBossUncurlsThePreyAndSendsTheBossAhead) {
  ASSERT_GE(PlayToExploration(), 0);
  Dilophosaurus* boss = level->GetDilophosaurus();
  SmallAnkylosaurus* prey = level->GetSmallAnkylosaurus();
  const float bossX = boss->transform().position().x;
  level->StartBossAmbush();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  RunFor(3.5);  // the walk of 4 in 1.5 s began at 1.667 s
  EXPECT_NEAR(boss->transform().position().x - bossX, 4, 0.1f);
  RunFor(2.9);  // 6.4 s: the prey uncurls, its curl-up played backwards
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->huddle);
  EXPECT_LT(prey->skeleton->GetCurrent()->timeScale, 0);
  double back = RunUntilInControl(8 * 60);
  ASSERT_GE(back, 0);
  const float huddle = prey->skeleton->Duration(prey->huddle);
  EXPECT_NEAR(back - start, 1.667 + 2 + 2.6 + huddle + 1.5 + 0.5, 0.1);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  RunFor(4);
  EXPECT_GT(boss->transform().position().x, bossX + 10) << "it runs along its first path";
}

TEST_F(LevelTwoTest, TheChomperHidesTheCarMidRideAndLetsItOutWithFallingLeaves) {
  ASSERT_GE(PlayToExploration(), 0);
  Chomper* plant = level->chomper.get();
  ParticleSystem* leaves = level->fallenLeaves.get();
  ASSERT_TRUE(plant && leaves);
  const int ride = plant->time;
  // At the plant's mouth, as the route brings it there.
  game->GetCar()->transform().SetPosition(plant->transform().position() + Vec3{-6, 1.2f, 0});
  RunFor(0.5);
  level->StartChomper();
  double start = Time::time;
  struct Check {
    double at;
    bool shown;
  };
  // Hidden from 1/3 to 3/5 of the ride.
  for (Check c : {Check{0.25 * ride, true}, Check{0.45 * ride, false}, Check{0.55 * ride, false}, Check{0.7 * ride, true}}) {
    RunFor(c.at - (Time::time - start));
    EXPECT_EQ(CarShown(), c.shown) << c.at;
  }
  EXPECT_FLOAT_EQ(game->GetCar()->transform().localScale().x, 1) << "out at its full size";
  double back = RunUntilInControl(3 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, ride, 0.1);
  EXPECT_TRUE(leaves->isEmitting());
  RunFor(0.1);
  EXPECT_NEAR(leaves->transform().position().x, game->GetVehiclePosition().x, 0.01f) << "the leaves follow the car";
  const Vec3 end = plant->paths.back()->transform().position();
  EXPECT_NEAR(game->GetVehiclePosition().x, end.x, 0.5f);

  // Braking down the slope stops the leaves; the sand takes the brake off and stills the car.
  level->BeginBraking();
  EXPECT_FALSE(leaves->isEmitting());
  EXPECT_TRUE(game->GetCar()->brakingMode);
  level->ReachSand();
  EXPECT_FALSE(game->GetCar()->brakingMode);
  EXPECT_TRUE(game->GetCar()->IsOnSand());
  EXPECT_FLOAT_EQ(game->GetCar()->GetBody()->speed(), 0);
}

TEST_F(LevelTwoTest, TheFirstSpitSlimesTheCarAndTheSupporterTakesTheSecond) {
  ASSERT_GE(PlayToExploration(), 0);
  BigAnkylosaurus* shield = level->GetBigAnkylosaurus();
  Car* car = game->GetCar();
  ASSERT_TRUE(shield && car && car->mucus);
  EXPECT_FALSE(car->mucus->activeSelf());
  EXPECT_FALSE(shield->gameObject().activeSelf());
  level->StartVenom();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  RunFor(3.5);  // spat at 1.5 s, it flies 1 s
  EXPECT_TRUE(car->mucus->activeSelf());
  EXPECT_EQ(Roots("GreenMucus"), 1) << "it bursts on the car";
  RunFor(2.6);  // 6.1 s: the second spit came at 5.5 s, and the supporter's run of flyTime + 0.5 s
  EXPECT_EQ(Roots("GreenMucus"), 0) << "the car's splash has gone after 2 s";
  EXPECT_TRUE(shield->gameObject().activeSelf());
  RunFor(1.5);
  EXPECT_NEAR(shield->transform().position().x, game->GetVehiclePosition().x + 1.5f, 0.3f);
  double back = RunUntilInControl(6 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 1.5 + 3 + 1 + 3 + 1, 0.1);
}

TEST_F(LevelTwoTest, TallGrassSlowsTheCarOnEveryPassAndGivesTheSpeedBackEitherWay) {
  ASSERT_GE(PlayToExploration(), 0);
  GameObject* grass = Find("SlowGrass");
  ASSERT_NE(grass, nullptr);
  Car* car = game->GetCar();
  const float right = car->rightMaxSpeed, left = car->leftMaxSpeed;
  const Vec3 at = grass->transform().position();
  // In from the left and back out to the left, then in from the right and out to the right.
  for (float side : {-8.0f, 8.0f}) {
    SCOPED_TRACE(side);
    car->transform().SetPosition(at + Vec3{0, 1.2f, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(car->rightMaxSpeed, right - 2.5f);
    EXPECT_FLOAT_EQ(car->leftMaxSpeed, left - 2.5f);
    car->transform().SetPosition(at + Vec3{side, 1.2f, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(car->rightMaxSpeed, right);
    EXPECT_FLOAT_EQ(car->leftMaxSpeed, left);
  }
}

}  // namespace
