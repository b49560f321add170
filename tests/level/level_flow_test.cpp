/*
 * Plays a small test level without a screen and follows it from the vehicle's spawn through the
 * title overlay, the chain of checkpoints and the hint to the finish screen and the scene loaded
 * after it. Settings and the asset type are global and are read while the level starts, so a test
 * sets them before Open. Time is counted in frames, 60 to a second, and many checks stand a few
 * frames either side of a deadline. Checkpoints are reached by carrying the car along x, and the
 * order and place in which their operations ran are compared as strings.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_bundle.hpp"
#include "core/mgr_level.hpp"
#include "engine/content/asset_bundle.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/settings_store.hpp"
#include "level/finish_ui.hpp"
#include "level/game_controller.hpp"
#include "level/go_ahead.hpp"
#include "level/level_controller.hpp"
#include "level/ui_controller.hpp"
#include "level/zone_controller.hpp"
#include "vehicles/car.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

/// A level script that binds the checkpoints it is given by name, and notes where each one ran.
class NamedCheckpointsLevel : public LevelController {
public:
  std::vector<std::string> ran;
  // The script's zone must be set before this is called. Each operation keeps its own copy of the
  // name and reads the zone's position only when it runs, so an entry such as "Zone@15" tells both
  // which one ran and where. False means some name did not match, but the operations that did
  // match are still bound.
  bool Bind(const std::vector<std::string>& names) {
    std::vector<CheckpointBinding> bindings;
    for (const std::string& n : names)
      bindings.push_back({n, [this, n] {
                            ran.push_back(n + "@" + std::to_string(static_cast<int>(zone->transform().position().x)));
                          }});
    return BindCheckpoints(std::move(bindings));
  }
};

/// The test level scene, played headless.
class LevelFlowTest : public testing_support::EngineTest {
protected:
  void Open() {
    // A value the level would not choose itself, so that finding -100 afterwards proves that
    // opening the level wrote the setting anew.
    SettingsStore::Global().SetFloat("CameraPosition", 250);
    eng().scenes().LoadScene("test_level");
    Frames(1);
    Log::SetEnabled(true);
    // A failed ASSERT leaves only this helper, not the test that called it.
    game = GameController::Find();
    ASSERT_NE(game, nullptr);
    level = game->GetLevel();
    // Added once the test level is already open, so the list holds only loads asked for later,
    // such as the one from the finish screen.
    App::GetLevelManager()->OnLoadStart.Add([this](const std::string& n) { loads.push_back(n); });
  }
  // Press and release go in separate frames so the game sees both. A tap therefore takes two
  // frames, which the tests with tight deadlines have to count.
  void Tap() {
    InputSystem::Get()->InjectDown({400, 300});
    Frames(1);
    InputSystem::Get()->InjectUp({400, 300});
    Frames(1);
  }
  GameObject* Vehicle() const { return game->vehicleObject.get(); }
  // Carried by hand from x = 0 to 100: kinematic parts follow the car's transform, simulated wheels
  // would stay behind.
  void DriveThrough() {
    GameObject* car = Vehicle();
    for (auto* rb : car->GetComponentsInChildren<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Kinematic);
    // Steps of a quarter unit keep the car from jumping over a trigger. The step is exact in
    // binary, so the loop does reach 100, after 401 frames.
    for (float x = 0; x <= 100; x += 0.25f) {
      car->transform().SetPosition({x, 1.5f, 0});
      Frames(1);
    }
  }
  GameController* game = nullptr;
  LevelController* level = nullptr;
  std::vector<std::string> loads;
};

TEST_F(LevelFlowTest, TheVehicleSpawnsThenATapClosesTheOverlayIntoOnStage) {
  Open();
  EXPECT_EQ(SettingsStore::Global().GetFloat("CameraPosition"), -100);
  EXPECT_FALSE(level->finish->gameObject().activeSelf());
  Frames(10);  // 0.1 s, then the spawn
  ASSERT_NE(Vehicle(), nullptr);
  EXPECT_EQ(Vehicle()->name(), "car1");
  EXPECT_EQ(game->GetStage(), LevelStage::Title);
  EXPECT_TRUE(log_->Contains("播放片头"));
  EXPECT_TRUE(log_->Contains("设置区域事件"));
  Frames(30);  // taps armed 0.5 s after the overlay appeared
  Tap();
  EXPECT_EQ(game->GetStage(), LevelStage::Title);  // under the white fade
  Frames(95);
  EXPECT_EQ(game->GetStage(), LevelStage::OnStage);
  EXPECT_FALSE(level->ui->content->activeSelf());
  Tap();
  // A second tap and more than three seconds change nothing: the overlay's close action runs once
  // and cannot set the stage again.
  Frames(200);
  EXPECT_EQ(game->GetStage(), LevelStage::OnStage);  // closed once
}

TEST_F(LevelFlowTest, AStoredVehicleOfAnotherKindOrMissingGivesWayToTheDefaultCar) {
  // One stored vehicle that cannot be used, where its assets come from, and the message that must
  // explain the fallback to car1.
  struct Case {
    const char* what;
    AssetType assets;
    const char* carId;
    const char* logged;
  };
  const Case cases[] = {
      {"a driver's name", AssetType::Resource, "driver1", "Vehicle 'driver1' is not a car; spawning 'car1'"},
      {"a submarine's name", AssetType::Resource, "boat1", "Vehicle 'boat1' is not a car; spawning 'car1'"},
      {"no such bundle", AssetType::Bundle, "car9", "Vehicle 'car9' cannot be loaded; spawning 'car1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before Open, since the vehicle is fetched soon after the scene starts. It belongs to the
    // App and not to the scene, so it outlasts each case and is put back after the loop.
    App::GetInstance()->_AssetType = c.assets;
    SettingsStore::Global().SetString("CarID", c.carId);
    log_->Clear();
    Open();
    Frames(30);
    ASSERT_NE(Vehicle(), nullptr);
    EXPECT_EQ(Vehicle()->name(), "car1");
    EXPECT_NE(Vehicle()->GetComponent<Car>(), nullptr);
    EXPECT_EQ(game->GetStage(), LevelStage::Title);
    EXPECT_TRUE(log_->Contains(c.logged));
  }
  App::GetInstance()->_AssetType = AssetType::Resource;
}

TEST_F(LevelFlowTest, WithNoVehicleAtAllTheGameGoesBackToTheMap) {
  App::GetInstance()->_AssetType = AssetType::Bundle;
  // The default car's bundle turns out to hold no car.
  std::string error;
  auto wrong = AssetBundle::LoadFromFile(AssetBundle::PathOf("Test2fMarker"), error);
  ASSERT_TRUE(wrong) << error;
  // Entered under the default car's name before the level opens, so the spawn meets a bundle that
  // loads well but has no car in it, and there is no further vehicle to fall back to.
  App::GetBundle()->bundles["car1"] = wrong;
  std::vector<std::string> errors;
  // Only errors are collected. The hook writes to a local vector by reference, so it must be
  // unsubscribed before that vector goes out of scope.
  int hook = Log::Subscribe([&](LogLevel l, std::string_view line) {
    if (l == LogLevel::Error) errors.emplace_back(line);
  });
  Open();
  Frames(400);
  Log::Unsubscribe(hook);
  EXPECT_EQ(eng().scenes().active().name(), MgrLevel::kMapScene);
  EXPECT_FALSE(App::GetLevelManager()->isLoading);
  // Exactly one error: the failure is reported once and not again while the game returns to the
  // map. Being an ASSERT, it also guards the errors[0] that follows.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("its vehicle 'car1' cannot be loaded"), std::string::npos) << errors[0];
  App::GetInstance()->_AssetType = AssetType::Resource;
}

TEST_F(LevelFlowTest, AnOverlayClosedBeforeTheVehicleExistsStillReachesOnStage) {
  Open();
  UIController* ui = level->ui.get();
  ui->CloseOverlay();  // the vehicle (and with it the close action) is not there yet
  // The early request is remembered, not carried out: closed stays false until the spawn supplies
  // the action, and then the overlay closes with no second request.
  EXPECT_FALSE(ui->closed);
  Frames(10);
  ASSERT_TRUE(ui->hasAction());
  EXPECT_TRUE(ui->closed);
  Frames(100);
  EXPECT_EQ(game->GetStage(), LevelStage::OnStage);
}

TEST_F(LevelFlowTest, WithoutATapTheOverlayClosesLeaveTimeAfterTheWarning) {
  Open();
  // Over 6.6 s, longer than the 5 s that count after a warning, so the overlay would have closed
  // here if the countdown ran without one.
  Frames(400);
  EXPECT_EQ(game->GetStage(), LevelStage::Title);  // no warning: it never closes by itself
  level->ui->ShowWarning();
  // The countdown is 5 s, or 300 frames. The overlay is still open after 298 and closed by 301.
  Frames(5 * 60 - 2);
  EXPECT_FALSE(level->ui->closed);
  Frames(3);
  EXPECT_TRUE(level->ui->closed);
}

TEST_F(LevelFlowTest, TheKthCheckpointRunsTheKthCallbackOnlyForTheVehicle) {
  Open();
  Frames(10);
  ZoneController* zone = level->zone.get();
  std::vector<std::string> ran;
  // Callbacks are matched by the order they are added. Here k is captured by value, since by the
  // time they run the loop variable no longer exists.
  for (int k = 1; k <= 3; ++k)
    zone->AddZoneEvent([&, k] { ran.push_back(std::to_string(k) + "@" + std::to_string(static_cast<int>(zone->transform().position().x))); });
  // Something else tagged as a player does not move the chain.
  GameObject* impostor = GameObject::Create("impostor");
  // It stands right at the first checkpoint with a body and a collider, so only its not being the
  // vehicle keeps the chain from moving.
  impostor->SetTag("PlayerShadow");
  impostor->transform().SetPosition({15, 2, 0});
  impostor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  impostor->AddComponent<BoxCollider2D>();
  Frames(5);
  EXPECT_TRUE(ran.empty());
  // The car drives through; its body and wheel enter together, which is one checkpoint.
  DriveThrough();
  // The numbers show that each callback runs while the zone still stands at its own checkpoint,
  // before it moves to the next. After the third the zone switches itself off.
  EXPECT_EQ(ran, (std::vector<std::string>{"1@15", "2@40", "3@80"}));
  EXPECT_EQ(zone->index, 3);
  EXPECT_FALSE(zone->gameObject().activeSelf());
}

TEST_F(LevelFlowTest, CheckpointsRunTheOperationOfTheirNameAndAMismatchIsAnErrorNamingTheScene) {
  // The test level's chain: the trigger "Zone" at x 15, then "Checkpoint2" at 40 and "Checkpoint3" at
  // 80; "Parking" only parks it.
  const std::string scene = "Level scene 'test_level': ";
  // The error is the text after the scene's name. When it is empty, Bind must return true and log
  // nothing about the scene.
  struct Case {
    const char* name;
    std::vector<std::string> bound;
    std::string error;  // empty: none
    std::vector<std::string> ran;
  };
  const std::vector<std::string> all{"Zone@15", "Checkpoint2@40", "Checkpoint3@80"};
  const Case cases[] = {
      {"each bound, in another order", {"Checkpoint3", "Zone", "Checkpoint2"}, "", all},
      {"a checkpoint left without", {"Zone", "Checkpoint3"}, "checkpoint 'Checkpoint2' of Zone has no operation",
       {"Zone@15", "Checkpoint3@80"}},
      {"a name that is no checkpoint", {"Zone", "Checkpoint2", "Checkpoint3", "Checkpiont3"},
       "an operation is bound to 'Checkpiont3', which is no checkpoint of Zone", all},
      {"the parking point is no checkpoint", {"Zone", "Checkpoint2", "Checkpoint3", "Parking"},
       "an operation is bound to 'Parking', which is no checkpoint of Zone", all},
      {"a checkpoint bound twice runs neither", {"Zone", "Checkpoint2", "Checkpoint3", "Checkpoint2"},
       "checkpoint name 'Checkpoint2' of Zone is bound twice", {"Zone@15", "Checkpoint3@80"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is opened again for every case, because driving through uses up the chain and
    // leaves the zone switched off.
    Open();
    Frames(10);
    ASSERT_NE(Vehicle(), nullptr);
    auto* script = GameObject::Create("script")->AddComponent<NamedCheckpointsLevel>();
    // The script sits on an object of its own and borrows the level's zone, so the names are
    // checked against the real chain of checkpoints.
    script->zone = level->zone;
    log_->Clear();
    EXPECT_EQ(script->Bind(c.bound), c.error.empty());
    if (c.error.empty())
      EXPECT_FALSE(log_->Contains(scene));
    else
      EXPECT_TRUE(log_->Contains(scene + c.error));
    DriveThrough();
    EXPECT_EQ(script->ran, c.ran);
  }
}

TEST_F(LevelFlowTest, TheFirstExplorationShowsTheHintOnceAndEndBattleTheFinish) {
  Open();
  Frames(10);
  GoAhead* hint = game->GetGoAhead();
  EXPECT_FALSE(hint->gameObject().activeSelf());
  game->SetStage(LevelStage::Exploration);
  EXPECT_TRUE(hint->showing);
  game->OnVehicleMotion({3, 0}, {});
  EXPECT_FALSE(hint->showing);
  // The hint stops showing at the first movement, but its object goes inactive only later, within
  // about a second.
  Frames(61);
  EXPECT_FALSE(hint->gameObject().activeSelf());
  game->SetStage(LevelStage::CrossShow);
  game->SetStage(LevelStage::Exploration);
  EXPECT_FALSE(hint->showing);  // only the idle timer brings it back
  Frames(30 * 60 + 1);
  EXPECT_TRUE(hint->showing);

  game->SetStage(LevelStage::EndBattle);
  // The finish screen comes 6 s, or 360 frames, after EndBattle: not yet at 358, there by 361.
  Frames(6 * 60 - 2);
  EXPECT_FALSE(level->finish->gameObject().activeSelf());
  Frames(3);
  EXPECT_TRUE(level->finish->gameObject().activeSelf());
}

/// Shows the finish screen with a stored driver id (none for nullptr) and follows it to the map.
class FinishTest : public LevelFlowTest {
protected:
  // A null driverId leaves the setting unwritten. The expected driver counts from 1 while the
  // drivers list counts from 0, so driver 2 is drivers[1]. With tap false the screen must leave by
  // itself.
  void Run(const char* driverId, int driver, bool tap) {
    auto& store = SettingsStore::Global();
    if (driverId) store.SetString("DriverID", driverId);
    Open();
    FinishUI* finish = level->finish.get();
    finish->Show();
    EXPECT_EQ(finish->driverIndex, driver);
    EXPECT_EQ(finish->drivers[0]->activeSelf(), driver == 1);
    EXPECT_EQ(finish->drivers[1]->activeSelf(), driver == 2);
    // Committed at once, not when the scene leaves: a second connection to the file sees them.
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(store.file()));
    EXPECT_EQ(reader.GetInt("Dinosaur1"), 1);
    EXPECT_EQ(reader.GetInt("Dinosaur2"), 1);
    Tap();  // before 1 s: nothing
    EXPECT_TRUE(loads.empty());
    Frames(60);
    MgrAudio* audio = App::GetAudio();
    EXPECT_TRUE(audio->IsPlaying(driver == 2 ? "dino_excited4" : "dino_excited1"));
    EXPECT_FALSE(audio->IsPlaying(driver == 2 ? "dino_excited1" : "dino_excited4"));
    if (tap) {
      Tap();
    } else {
      // The first tap took 2 frames and the wait 60, so this brings the total to 268. The deadline
      // of 4.5 s is frame 270, and the three frames below pass it at 271.
      Frames(268 - 62);  // 4.5 s after it showed
      EXPECT_TRUE(loads.empty());
      Frames(3);
    }
    EXPECT_EQ(loads, std::vector<std::string>{FinishUI::kReturnScene});
    // Another tap and five more seconds must not ask for a second load, whichever way the screen
    // was left.
    Tap();
    Frames(300);
    EXPECT_EQ(loads.size(), 1u);
  }
};

TEST_F(FinishTest, NoDriverStoredShowsTheFirstAndLeavesAfterFourAndAHalfSeconds) { Run(nullptr, 1, false); }
TEST_F(FinishTest, TheSecondDriverGetsHisLineAndATapLeaves) { Run("driver2", 2, true); }
TEST_F(FinishTest, ADriverIdThatNamesNoDriverFallsBackToTheFirst) {
  Run("driver7", 1, false);
  EXPECT_TRUE(log_->Contains("DriverID 'driver7' names no driver"));
}
// Unlike driver7, this id has no number to read at all, yet it must end at the same first driver.
TEST_F(FinishTest, AMalformedDriverIdFallsBackToTheFirst) { Run("driverX", 1, true); }

}  // namespace
