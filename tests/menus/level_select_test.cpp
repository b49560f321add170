#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/settings_store.hpp"
#include "menus/level_select.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class LevelSelectTest : public testing_support::MenuTest {
protected:
  void OpenMap(float storedX) {
    SettingsStore::Global().SetFloat("CameraPosition", storedX);
    Open("12_level_select");
    Log::SetEnabled(true);
    map = FindObjectOfType<LevelSelect>();
    cam = At("Main Camera");
    App::GetLevelManager()->OnLoadStart.Add([this](const std::string& n) { loads.push_back(n); });
  }
  float X() const { return cam->transform().position().x; }
  LevelSelect* map = nullptr;
  GameObject* cam = nullptr;
  std::vector<std::string> loads;
};

TEST_F(LevelSelectTest, AStoredPlaceInsideTheBoundsIsKeptAnyOtherGivesTheIntroPan) {
  struct Case {
    float stored;
    bool pans;
  };
  for (Case c : {Case{0, true}, Case{20, true}, Case{-12.5f, true}, Case{-100, true}, Case{5, false}, Case{-12, false}}) {
    OpenMap(c.stored);
    EXPECT_EQ(static_cast<bool>(map->introPan), c.pans) << c.stored;
    EXPECT_NEAR(X(), c.pans ? 12 : c.stored, 0.1) << c.stored;
    Frames(4 * 60 + 2);
    EXPECT_NEAR(X(), c.pans ? -6 : c.stored, 0.01) << c.stored;
    EXPECT_FALSE(map->introPan) << c.stored;
  }
}

TEST_F(LevelSelectTest, ADragStopsThePanIsClampedAtTheHardBoundsAndSpringsBack) {
  OpenMap(-100);
  Frames(30);
  Drag({600, 400}, -40, 1);  // a small drag during the pan: the pan stops where it is
  float stopped = X();
  Frames(60);
  EXPECT_FLOAT_EQ(X(), stopped);
  Drag({600, 400}, -60, 40);  // far to the left: the camera goes right, up to 14
  EXPECT_FLOAT_EQ(X(), 14);
  EXPECT_EQ(map->overscroll, 1);
  Frames(3 + 30 + 2);  // 0.05 s, then 0.5 s back
  EXPECT_NEAR(X(), 12, 0.01);
  Drag({600, 400}, 60, 60);
  EXPECT_FLOAT_EQ(X(), -14);
  Frames(35);
  EXPECT_NEAR(X(), -12, 0.01);
}

TEST_F(LevelSelectTest, ALockedLevelLogsAndAnEmptySpotDoesNothing) {
  OpenMap(-12);
  // An icon whose level has no scene stands in for a level not made yet.
  LevelIcon* unmade = At("Icons/Level8")->GetComponent<LevelIcon>();
  unmade->levelName = "no_such_level";
  unmade->Start();
  Frames(2);
  Tap({640, 700});  // the sea, no icon
  cam->transform().SetPosition({8, 0, -10});
  Frames(2);
  Tap(ScreenOfWorld(At("Icons/Level8")));
  EXPECT_FALSE(map->chosenIcon);
  EXPECT_TRUE(log_->Contains("Level 'no_such_level' is not in the game yet"));
  EXPECT_TRUE(At("Icons/Level8/Lock")->activeSelf());
  EXPECT_FALSE(At("Icons/Level1/Lock")->activeSelf());  // levels one to three are
  EXPECT_FALSE(At("Icons/Level2/Lock")->activeSelf());
  EXPECT_FALSE(At("Icons/Level3/Lock")->activeSelf());
  EXPECT_EQ(SettingsStore::Global().GetString("LevelID", ""), "");
  Frames(3 * 60);
  EXPECT_TRUE(loads.empty());
}

TEST_F(LevelSelectTest, AChosenDinosaurStoresItsLevelThenLeadsToTheDriversAndLaterTapsAreIgnored) {
  OpenMap(-12);
  // A sea level whose scene exists stands in for a playable one.
  LevelIcon* sea = At("Icons/Level7")->GetComponent<LevelIcon>();
  sea->levelName = "test_level";
  cam->transform().SetPosition({8, 0, -10});
  Frames(2);
  Tap(ScreenOfWorld(&sea->gameObject()));
  EXPECT_EQ(map->chosenIcon.get(), sea);
  EXPECT_EQ(SettingsStore::Global().GetString("LevelID", ""), "test_level");
  EXPECT_FLOAT_EQ(SettingsStore::Global().GetFloat("CameraPosition"), 8);
  EXPECT_FALSE(At("UI")->GetComponent<UIRoot>()->inputEnabled);
  Tap(ScreenOfWorld(At("Icons/Level8")));
  EXPECT_EQ(map->chosenIcon.get(), sea);
  Frames(150);
  EXPECT_EQ(SettingsStore::Global().GetInt("VehicleSelect", -1), 1);
  EXPECT_EQ(loads, std::vector<std::string>{LevelIcon::kNextScene});
}

// A first visit ends its pan with level one well inside the screen, wide or nearly square, and a
// tap on it there chooses it.
TEST_F(LevelSelectTest, AfterTheIntroPanLevelOneIsInViewAndATapChoosesIt) {
  int w0 = Platform::screenWidth(), h0 = Platform::screenHeight();
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
    Platform::SetScreenSize(w, h);
    OpenMap(-100);
    Frames(4 * 60 + 2);
    GameObject* one = At("Icons/Level1");
    Vec2 p = ScreenOfWorld(one);
    EXPECT_GT(p.x, 0.2f * w) << w << "x" << h;
    EXPECT_LT(p.x, 0.8f * w) << w << "x" << h;
    EXPECT_GT(p.y, 0.15f * h) << w << "x" << h;
    EXPECT_LT(p.y, 0.85f * h) << w << "x" << h;
    Tap(p);
    EXPECT_EQ(map->chosenIcon.get(), one->GetComponent<LevelIcon>()) << w << "x" << h;
  }
  Platform::SetScreenSize(w0, h0);
}

}  // namespace
