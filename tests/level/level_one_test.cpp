// Level one's script on the real level: the opening, the door-and-lift start and the cut-scenes keep
// their timings, distances and order, and each cut-scene hands control back with Exploration.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "level/finish_ui.hpp"
#include "level/game_controller.hpp"
#include "level/level_one.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "dinosaurs/bahariasaurus.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"

using namespace engine;
using namespace dino;

namespace {

class LevelOneTest : public testing_support::LevelScriptTest<LevelOne> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level1"); }
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level1"); }
};

TEST_F(LevelOneTest, OpeningWalksTheBossInWhileATapRaisesTheCarIntoExploration) {
  OpenLevel();
  double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Bahariasaurus* boss = level->GetBahariasaurus();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(level->GetSmallTriceratops(), nullptr);
  ASSERT_NE(level->GetBigTriceratops(), nullptr);
  GameObject* left = level->doors[0].get();
  GameObject* right = level->doors[1].get();
  GameObject* lift = level->startPosition.get();
  ASSERT_TRUE(left && right && lift);
  const Vec3 start = boss->transform().position();
  ASSERT_NE(boss->transform().rotation(), 0);
  const float leftX = left->transform().position().x, rightX = right->transform().position().x;
  const float liftY = lift->transform().position().y;

  RunFor(1.9);
  EXPECT_NEAR(boss->transform().position().x, start.x, 0.01f) << "the boss yells first";
  // A tap two seconds in closes the overlay while the boss is still to walk in: both run at once.
  RunFor(0.1);
  Tap({640, 360});
  double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };

  // The boss stands for 3 s, walks by (8.5, -3) over 4 s and turns upright from 5 s to 9 s. The doors
  // open 1.5 s after the tap, over 1.5 s; then the lift rises 4.86 over 1.5 s; the engine starts 1 s
  // later and 1 s after that the car is the child's: 6.5 s from the tap.
  at(onStage + 1.4 - title);
  EXPECT_NEAR(left->transform().position().x, leftX, 0.01f) << "the doors wait 1.5 s";
  at(onStage + 2.9 - title);
  EXPECT_LT(left->transform().position().x - leftX, -3.5f);
  EXPECT_GT(right->transform().position().x - rightX, 3.5f);
  EXPECT_NEAR(lift->transform().position().y, liftY, 0.01f) << "the lift waits for the doors";
  at(onStage + 4.6 - title);
  EXPECT_NEAR(left->transform().position().x - leftX, -4, 0.05f);
  EXPECT_NEAR(right->transform().position().x - rightX, 4, 0.15f);
  EXPECT_NEAR(lift->transform().position().y - liftY, 4.86f, 0.05f);
  EXPECT_EQ(game->GetStage(), LevelStage::OnStage);
  at(7.2);
  Vec3 arrived = boss->transform().position();
  EXPECT_NEAR(arrived.x - start.x, 8.5f, 0.05f);
  EXPECT_NEAR(arrived.y - start.y, -3.0f, 0.05f);
  EXPECT_NE(boss->transform().rotation(), 0) << "the turn upright overlaps the walk and ends at 9 s";
  double exploration = RunUntilStage(LevelStage::Exploration, 5 * 60);
  ASSERT_GE(exploration, 0);
  EXPECT_NEAR(exploration - onStage, 6.5, 0.1);
  EXPECT_TRUE(InControl());
  at(9.2);
  EXPECT_NEAR(boss->transform().rotation(), 0, 0.05f);
}

TEST_F(LevelOneTest, EveryCheckpointOfTheRouteHasItsOperationByName) {
  OpenLevel();
  Log::SetEnabled(true);  // the release model turned it off at start-up; the binding comes after
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames().size(), 8u);
  ASSERT_EQ(zone->callbacks.size(), 8u);
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level1'"));
}

TEST_F(LevelOneTest, PterosaursFlyOneAfterAnotherAndLeaveWhenTheirPathEnds) {
  ASSERT_GE(PlayToExploration(), 0);
  ASSERT_EQ(level->pterosaurs.size(), 3u);
  for (auto& p : level->pterosaurs) ASSERT_FALSE(p->gameObject().activeSelf());
  level->StartPterosaurs();
  // Each starts 0.75 s after the one before and flies for 4.5 s.
  struct Check {
    double at;
    bool active[3];
  };
  const Check checks[] = {
      {0.1, {true, false, false}}, {0.85, {true, true, false}}, {1.6, {true, true, true}},
      {4.6, {false, true, true}},  {5.35, {false, false, true}}, {6.1, {false, false, false}},
  };
  double start = Time::time;
  for (const Check& c : checks) {
    RunFor(c.at - (Time::time - start));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(level->pterosaurs[static_cast<std::size_t>(i)]->gameObject().activeSelf(), c.active[i])
          << "pterosaur " << i << " at " << c.at << " s";
  }
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration) << "the flight is no cut-scene";
}

TEST_F(LevelOneTest, TotemPoleFallsTheSupporterChargesInAndControlComesBack) {
  ASSERT_GE(PlayToExploration(), 0);
  GameObject* pole = level->totemPole.get();
  SupporterController* supporter = level->supporter.get();
  ASSERT_TRUE(pole && supporter);
  EXPECT_FALSE(supporter->gameObject().activeInHierarchy());
  ASSERT_TRUE(InControl());
  level->StartTotemPole();
  double start = Time::time;
  EXPECT_FALSE(InControl()) << "the knock-back takes control";
  RunFor(1.7);
  EXPECT_NEAR(pole->transform().rotation(), 0, 0.01f) << "the boss sighs, then swings its tail";
  RunFor(0.3);  // 2.0 s
  EXPECT_TRUE(supporter->gameObject().activeInHierarchy());
  RunFor(1.9);  // 3.9 s: the pole is down
  EXPECT_NEAR(pole->transform().rotation(), 80, 0.5f);
  EXPECT_FALSE(InControl());
  double back = RunUntilInControl(5 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 5.5, 0.1);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
}

TEST_F(LevelOneTest, FallenConeThrowsTheCarUpAndKeepsItFromSliding) {
  ASSERT_GE(PlayToExploration(), 0);
  Rigidbody2D* cone = level->fallenCone.get();
  ASSERT_NE(cone, nullptr);
  EXPECT_FALSE(cone->simulated());
  const float carY = game->GetVehiclePosition().y;
  level->StartFallenCone();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  RunFor(0.9);
  EXPECT_TRUE(cone->simulated());
  Car* car = game->GetCar();
  ASSERT_NE(car, nullptr);
  Rigidbody2D* body = car->GetBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->constraints(), kFreezePositionX | kFreezeRotation);
  RunFor(1.2);  // 2.1 s: near the top of the throw
  EXPECT_GT(game->GetVehiclePosition().y, carY + 8);
  double back = RunUntilInControl(3 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 2.3, 0.1);
}

TEST_F(LevelOneTest, TheFinishScreenShowsEachDriverWithTheirOwnVictoryLine) {
  // The lines are the drivers' own voices (their templates speak these prefixes), not a dinosaur's.
  const std::pair<const char*, const char*> drivers[] = {
      {"driver1", "vr_ub_victory01"}, {"driver2", "vr_ug_victory01"},
      {"driver3", "vr_as_victory01"}, {"driver4", "vr_ag_victory01"}};
  for (std::size_t n = 0; n < std::size(drivers); ++n) {
    SCOPED_TRACE(drivers[n].first);
    SettingsStore::Global().SetString("DriverID", drivers[n].first);
    OpenLevel();
    FinishUI* finish = level->finish.get();
    ASSERT_NE(finish, nullptr);
    ASSERT_EQ(finish->drivers.size(), 4u);
    finish->Show();
    for (std::size_t i = 0; i < finish->drivers.size(); ++i) {
      GameObject* picture = finish->drivers[i].get();
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->activeSelf(), i == n);
      auto* sprite = picture->GetComponent<UISprite>();
      ASSERT_NE(sprite, nullptr);
      EXPECT_FALSE(sprite->art.empty());
    }
    Frames(62);  // the voices come 1 s in
    EXPECT_TRUE(App::GetAudio()->IsPlaying(drivers[n].second));
    EXPECT_TRUE(App::GetAudio()->IsPlaying(finish->victoryDinoAudios));
  }
}

}  // namespace
