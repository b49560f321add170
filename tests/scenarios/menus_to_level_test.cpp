// From the first scene to level one and back, and from the map into the later levels, by taps alone.
#include <gtest/gtest.h>

#include <filesystem>

#include <fmt/format.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/content/resources.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "level/game_controller.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;
namespace fs = std::filesystem;

namespace {

/// Until level one is in the game, the level flow's test level stands in for it: the assets are seen
/// through a folder that adds "level1" as a copy of that scene.
class MenusToLevelTest : public testing_support::MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    original_ = Resources::Root();
    overlay_ = std::make_unique<testing_support::TempDir>();
    for (const auto& entry : fs::directory_iterator(original_))
      if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), overlay_->path() / entry.path().filename());
    fs::create_directory(overlay_->path() / "scenes");
    for (const auto& entry : fs::directory_iterator(original_ / "scenes"))
      fs::create_symlink(entry.path(), overlay_->path() / "scenes" / entry.path().filename());
    if (!fs::exists(original_ / "scenes" / "level1.json"))
      fs::create_symlink(original_ / "scenes" / "test_level.json", overlay_->path() / "scenes" / "level1.json");
    Resources::SetRoot(overlay_->path());
    Resources::ClearCache();
  }
  enum class Vehicle { Car, Boat };
  void PlayLevelFromItsIcon(const std::string& level, const std::string& icon, float x, Vehicle vehicle = Vehicle::Car);
  void TearDown() override {
    Resources::SetRoot(original_);
    Resources::ClearCache();
    MenuTest::TearDown();
  }
  fs::path original_;
  std::unique_ptr<testing_support::TempDir> overlay_;
};

TEST_F(MenusToLevelTest, TapsLeadFromTheSplashIntoLevelOneAndTheFinishBackToTheMap) {
  auto& store = SettingsStore::Global();
  Open("splash");
  Log::SetEnabled(true);
  ASSERT_TRUE(RunUntilScene("logo", 8 * 60));

  Frames(2 * 60 + 5);  // the skip button is live from the second second
  Tap({640, 360});
  ASSERT_TRUE(RunUntilScene("title", 3 * 60));  // before the logo's own six seconds

  Frames(3 * 60);  // the start button has risen
  TapUI("UI/Start");
  ASSERT_TRUE(RunUntilScene("12_level_select", 6 * 60));
  EXPECT_EQ(store.GetFloat("CameraPosition"), -100);

  Frames(5 * 60);  // the intro pan ends at x -6
  GameObject* cam = At("Main Camera");
  EXPECT_NEAR(cam->transform().position().x, -6, 0.01);
  Drag({400, 400}, 30, 14);  // a drag to the right scrolls left, past the resting bound
  Frames(45);
  EXPECT_NEAR(cam->transform().position().x, -12, 0.01);  // sprung back
  Tap(ScreenOfWorld(At("Icons/Level1")));
  EXPECT_EQ(Stored("LevelID"), "level1");
  ASSERT_TRUE(RunUntilScene("13_driver_select", 6 * 60));
  EXPECT_EQ(store.GetInt("VehicleSelect", -1), 0);
  EXPECT_NEAR(store.GetFloat("CameraPosition"), -12, 0.01);

  Frames(2 * 60);  // the play button has arrived; the first visit chose the fourth driver
  EXPECT_EQ(Stored("DriverID"), "driver4");
  TapUI("UI/Drivers/Driver2");
  EXPECT_EQ(Stored("DriverID"), "driver2");
  TapUI("UI/Play");
  ASSERT_TRUE(RunUntilScene("14_car_select", 6 * 60));

  Frames(60);
  EXPECT_EQ(Stored("CarID"), "car1");  // chosen and stored without a tap
  TapUI("UI/Icons/Icon3");
  Frames(60);
  EXPECT_EQ(Stored("CarID"), "car3");
  TapUI("UI/Play");
  ASSERT_TRUE(RunUntilScene("level1", 8 * 60));

  GameController* game = GameController::Find();
  ASSERT_NE(game, nullptr);
  Frames(30);
  game->SetStage(LevelStage::EndBattle);  // the boss is beaten
  Frames(7 * 60);
  Tap({640, 360});
  ASSERT_TRUE(RunUntilScene("12_level_select", 6 * 60));
  // The level asked for the intro pan again (it stores -100 when it opens).
  EXPECT_EQ(store.GetFloat("CameraPosition"), -100);
  Frames(5 * 60);
  EXPECT_NEAR(At("Main Camera")->transform().position().x, -6, 0.01);
}

// The map's icon of a level, tapped with the map panned to x: its driver screen, the car screen (land)
// or the boat screen (sea), then the level itself with its vehicle.
void MenusToLevelTest::PlayLevelFromItsIcon(const std::string& level, const std::string& icon, float x, Vehicle vehicle) {
  const bool sea = vehicle == Vehicle::Boat;
  SettingsStore::Global().SetFloat("CameraPosition", x);
  Open("12_level_select");
  Frames(2);
  EXPECT_FALSE(At(icon + "/Lock")->activeSelf());
  Tap(ScreenOfWorld(At(icon)));
  EXPECT_EQ(Stored("LevelID"), level);
  ASSERT_TRUE(RunUntilScene("13_driver_select", 6 * 60));
  EXPECT_EQ(SettingsStore::Global().GetInt("VehicleSelect", -1), sea ? 1 : 0);
  Frames(2 * 60);
  TapUI("UI/Play");
  ASSERT_TRUE(RunUntilScene(sea ? "15_boat_select" : "14_car_select", 6 * 60));
  Frames(60);
  TapUI("UI/Play");
  ASSERT_TRUE(RunUntilScene(level, 8 * 60));
  GameController* game = GameController::Find();
  ASSERT_NE(game, nullptr);
  Frames(30);
  EXPECT_NE(game->vehicleObject.get(), nullptr);
}

TEST_F(MenusToLevelTest, LevelTwosIconLeadsThroughTheDriverAndCarScreensIntoLevelTwo) {
  PlayLevelFromItsIcon("level2", "Icons/Level2", -12);
}

TEST_F(MenusToLevelTest, LevelThreesIconLeadsThroughTheDriverAndCarScreensIntoLevelThree) {
  PlayLevelFromItsIcon("level3", "Icons/Level3", -12);
}

TEST_F(MenusToLevelTest, LevelFoursIconLeadsThroughTheDriverAndCarScreensIntoLevelFour) {
  PlayLevelFromItsIcon("level4", "Icons/Level4", -4);
}

TEST_F(MenusToLevelTest, LevelFivesIconLeadsThroughTheDriverAndCarScreensIntoLevelFive) {
  PlayLevelFromItsIcon("level5", "Icons/Level5", -1);
}

TEST_F(MenusToLevelTest, LevelSixsIconLeadsThroughTheDriverAndCarScreensIntoLevelSix) {
  PlayLevelFromItsIcon("level6", "Icons/Level6", 2);
}

TEST_F(MenusToLevelTest, LevelSevensIconLeadsThroughTheDriverAndBoatScreensIntoLevelSeven) {
  PlayLevelFromItsIcon("level7", "Icons/Level7", 20, Vehicle::Boat);
}

TEST_F(MenusToLevelTest, LevelEightsIconLeadsThroughTheDriverAndBoatScreensIntoLevelEight) {
  PlayLevelFromItsIcon("level8", "Icons/Level8", 20, Vehicle::Boat);
}

TEST_F(MenusToLevelTest, LevelNinesIconLeadsThroughTheDriverAndBoatScreensIntoLevelNine) {
  PlayLevelFromItsIcon("level9", "Icons/Level9", 26, Vehicle::Boat);
}

TEST_F(MenusToLevelTest, LevelTensIconLeadsThroughTheDriverAndBoatScreensIntoLevelTen) {
  PlayLevelFromItsIcon("level10", "Icons/Level10", 20, Vehicle::Boat);
}

}  // namespace
