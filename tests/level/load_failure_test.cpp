// Pieces a level cannot be played without that fail to load once the level runs (a creature's rig,
// the car's shot): errors only about that fault, the way back said once, the level map, and an
// autoplay run that ends there.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "level/autoplayer.hpp"
#include "level/game_controller.hpp"
#include "vehicles/vehicle.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class LoadFailureTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The app switches the log off as the release build does; made first, it lets the lines through.
    ASSERT_NE(App::GetLevelManager(), nullptr);
    Log::SetEnabled(true);
    hook_ = Log::Subscribe([this](LogLevel l, std::string_view line) {
      if (l == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::Unsubscribe(hook_);
    Platform::ClearQuit();
    EngineTest::TearDown();
  }
  // Each error line is about the one fault (the map may show the same broken file again: its icons
  // can share a rig with the level), and what the game does about it is said once.
  void ExpectBackOnTheMap(const std::string& fault, const std::string& decision) {
    EXPECT_EQ(eng().scenes().active().name(), MgrLevel::kMapScene);
    EXPECT_FALSE(App::GetLevelManager()->isLoading);
    EXPECT_FALSE(errors_.empty());
    for (const auto& e : errors_) EXPECT_NE(e.find(fault), std::string::npos) << e;
    int said = 0;
    for (const auto& line : log_->lines()) said += line.find(decision) != std::string::npos;
    EXPECT_EQ(said, 1) << fmt::format("{}", fmt::join(log_->lines(), "\n"));
  }
  std::vector<std::string> errors_;
  int hook_ = 0;
};

// A file cut short: it does not read as JSON.
constexpr const char* kBrokenJson = "{\"object\": {\"name\": ";

TEST_F(LoadFailureTest, APieceThatDoesNotLoadEndsTheAutoplayRunOnTheMap) {
  struct Case {
    const char* what;
    const char* scene;
    const char* file;
    const char* decision;  // what the game says it does about it
  };
  const Case cases[] = {
      {"the boss's rig", "level1", "skeletons/biped_predator.json",
       "The level cannot start: its boss 'Boss' has no rig (skeleton 'biped_predator' did not load)"},
      {"the car's shot", "test_level", "templates/Prefabs/CarShot.json",
       "The level cannot start: its vehicle 'car1' cannot make its shot 'Prefabs/CarShot'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ContentCopy content;
    content.Write(c.file, kBrokenJson);
    errors_.clear();
    log_->Clear();
    GameObject* player = GameObject::Create("Autoplayer");
    DontDestroyOnLoad(player);
    auto* autoplay = player->AddComponent<Autoplayer>();
    Platform::ClearQuit();
    eng().scenes().LoadScene(c.scene);
    bool ended = StepUntil([] { return Platform::quitRequested(); }, 900);
    EXPECT_TRUE(ended) << autoplay->transcript();
    Frames(30);  // the map's load lets the loader go a moment after it shows
    ExpectBackOnTheMap(c.file, c.decision);
    EXPECT_NE(autoplay->transcript().find(fmt::format("'{}' could not be loaded", c.scene)), std::string::npos)
        << autoplay->transcript();
    EXPECT_NE(autoplay->transcript().find("run ended"), std::string::npos);
    Destroy(player);
    Frames(1);
  }
}

TEST_F(LoadFailureTest, AShotThatCannotBeMadeWhenFiredGoesBackToTheMap) {
  constexpr const char* kCannotFire = "The level cannot go on: 'car1' cannot fire its shot 'Prefabs/CarShot'";
  struct Case {
    const char* what;
    const char* shot;   // templates/Prefabs/CarShot.json: reads as JSON, so the car spawns with it
    const char* fault;     // in every error line
    const char* decision;  // what the game says it does about it
  };
  const Case cases[] = {
      {"does not build", R"({"object": {"name": "CarShot", "components": [{"type": "NoSuchPart"}]}})",
       "unknown component type 'NoSuchPart'", kCannotFire},
      {"is no shot", R"({"object": {"name": "CarShot"}})", kCannotFire, kCannotFire},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ContentCopy content;
    content.Write("templates/Prefabs/CarShot.json", c.shot);
    eng().scenes().LoadScene("test_level");
    GameController* game = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (game = GameController::Find()) && game->vehicleObject; }, 120));
    auto* vehicle = game->vehicleObject->GetComponent<Vehicle>();
    ASSERT_NE(vehicle, nullptr);
    errors_.clear();
    log_->Clear();
    EXPECT_EQ(vehicle->FireSalvo(false, 0, 0), 0);
    EXPECT_FALSE(vehicle->canFire) << "the way back starts once";
    Frames(400);
    ExpectBackOnTheMap(c.fault, c.decision);
  }
}

}  // namespace
