/*
 * Drives the car and boat selection screens by touch and checks what is stored, which preview is
 * shown and where Play leads. A tap on an icon starts a switch, the preview arrives over about
 * half a second, and until then further taps are ignored; the tests wait out that time, or tap
 * inside it on purpose. The choice is read back from the settings under CarID or BoatID, and scene
 * changes are gathered from the level manager's load event.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "engine/store/settings_store.hpp"
#include "menus/vehicle_select.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class VehicleSelectTest : public testing_support::MenuTest {
protected:
  // Leaves the level unset when levelId is null. It is stored before the scene opens, so the
  // screen finds it from the start.
  void OpenScreen(const char* scene, const char* levelId = nullptr) {
    if (levelId) SettingsStore::Global().SetString("LevelID", levelId);
    Open(scene);
    // Repeated after opening the scene, so that the messages of the screen are recorded.
    Log::SetEnabled(true);
    screen = FindObjectOfType<VehicleSelect>();
    ASSERT_NE(screen, nullptr);
    App::GetLevelManager()->OnLoadStart.Add([this](const std::string& n) { loads.push_back(n); });
  }
  float PreviewY(int i) { return screen->previews[static_cast<std::size_t>(i)]->transform().position().y; }
  VehicleSelect* screen = nullptr;
  std::vector<std::string> loads;
};

TEST_F(VehicleSelectTest, OpeningChoosesAndStoresTheFirstCarWithoutATap) {
  OpenScreen("14_car_select");
  // The stored choice runs ahead of the screen: CarID is already car1 while index is still -1, and
  // index becomes 0 only when the preview is there.
  EXPECT_EQ(Stored("CarID"), "car1");  // before its preview has arrived
  EXPECT_EQ(screen->index, -1);
  EXPECT_FLOAT_EQ(screen->audioValue, 0.9f);
  Frames(10);
  EXPECT_EQ(screen->index, 0);
  ASSERT_TRUE(screen->previews[0]);
  EXPECT_TRUE(screen->previews[0]->driver);  // the driver sits in it
  EXPECT_TRUE(log_->Contains("CAR : car1"));
  EXPECT_FALSE(screen->_isSwith);  // still arriving for half a second
  // Falls within the arrival, so the tap is dropped and not kept for later.
  TapUI("UI/Icons/Icon2");
  EXPECT_EQ(screen->index, 0);
  Frames(30);
  EXPECT_TRUE(screen->_isSwith);
  TapUI("UI/Icons/Icon1");  // the chosen one again
  EXPECT_EQ(screen->index, 0);
  EXPECT_FALSE(screen->switching);
}

TEST_F(VehicleSelectTest, ACarShownBeforeHopsOnItsReturnAndTheChosenCarHopsEveryFiveSeconds) {
  OpenScreen("14_car_select");
  Frames(60);
  TapUI("UI/Icons/Icon2");
  Frames(60);
  EXPECT_EQ(Stored("CarID"), "car2");
  float rest = PreviewY(0);
  TapUI("UI/Icons/Icon1");  // back to a car made before: it hops, and arrives when the hop is over
  EXPECT_TRUE(screen->switching);
  Frames(12);
  EXPECT_GT(PreviewY(0), rest + 0.3f);
  Frames(30);
  EXPECT_TRUE(screen->_isSwith);
  EXPECT_EQ(Stored("CarID"), "car1");
  Frames(60);
  float settled = PreviewY(0);
  // 12 + 30 + 60 frames since the tap and these 196 make 298, just under the 300 of five seconds;
  // the 30 after that take in the hop.
  Frames(5 * 60 - 90 - 14);
  EXPECT_NEAR(PreviewY(0), settled, 0.05f);  // not yet five seconds since the change
  Frames(30);
  EXPECT_GT(PreviewY(0), settled + 0.3f);
}

TEST_F(VehicleSelectTest, ACarPreviewKnocksWhenItLandsOnTheStageAfterAHop) {
  OpenScreen("14_car_select");
  MgrAudio* audio = App::GetAudio();
  auto knocking = [audio] {
    return audio->IsPlaying("car_bump1") || audio->IsPlaying("car_bump2") || audio->IsPlaying("car_bump3");
  };
  Frames(4 * 60);  // arrived and settled, first knock over
  ASSERT_TRUE(screen->previews[0]);
  ASSERT_FALSE(knocking());
  screen->previews[0]->Hop(nullptr);
  bool knocked = false;
  // Listens after every frame and stops at the first knock, since a short clip could be over by
  // the end of the hop.
  for (int i = 0; i < 90 && !knocked; ++i) Frames(1), knocked = knocking();
  EXPECT_TRUE(knocked);
}

TEST_F(VehicleSelectTest, WithNoLevelChosenPlayLeadsBackToTheMapOnce) {
  OpenScreen("15_boat_select");
  Frames(60);
  EXPECT_EQ(Stored("BoatID"), "boat1");
  TapUI("UI/Icons/Icon4");
  Frames(12);  // grown in
  // The boat is stored as soon as it has grown in, while the screen still refuses Play.
  EXPECT_EQ(Stored("BoatID"), "boat4");
  TapUI("UI/Play");  // still arriving: ignored
  Frames(30);
  TapUI("UI/Play");
  TapUI("UI/Play");
  // Once Play is accepted the choice is closed: this tap must change neither the stored boat nor
  // the scene being loaded.
  TapUI("UI/Icons/Icon2");
  Frames(100);
  EXPECT_EQ(Stored("BoatID"), "boat4");
  EXPECT_EQ(loads, std::vector<std::string>{VehicleSelect::kMapScene});
  EXPECT_TRUE(log_->Contains("select car over: car : boat4"));
}

TEST_F(VehicleSelectTest, WithALevelChosenPlayStartsIt) {
  OpenScreen("14_car_select", "test_level");
  Frames(60);
  TapUI("UI/Play");
  Frames(80);
  EXPECT_EQ(loads, std::vector<std::string>{"test_level"});
}

// Indices count from 0 and clips from 1, so index 5 plays car_start06. Anything above is held to
// the last clip and a negative index to the first.
TEST(VehicleStartClipTest, EveryCarIndexHasAStartClipAndExtraCarsShareTheLast) {
  struct Case {
    int index;
    const char* clip;
  };
  for (Case c : {Case{0, "car_start01"}, Case{5, "car_start06"}, Case{6, "car_start06"}, Case{40, "car_start06"},
                 Case{-1, "car_start01"}})
    EXPECT_STREQ(VehicleSelect::StartClip(c.index), c.clip) << c.index;
}

}  // namespace

namespace {

TEST_F(VehicleSelectTest, AMissingPreviewIsLoggedAndTheChildCanChooseAgain) {
  OpenScreen("14_car_select");
  Frames(60);
  // Replaced before the second car is first asked for, so its preview has yet to be made and the
  // lookup fails on the tap.
  screen->vehicleNames[1] = "Menus/NoSuchCar";
  TapUI("UI/Icons/Icon2");
  EXPECT_TRUE(log_->Contains("The menus have no template 'Prefabs/Menus/NoSuchCar'"));
  // A failed switch has to release the screen at once; if it stayed in the switching state, every
  // later tap would be ignored.
  EXPECT_TRUE(screen->_isSwith);
  EXPECT_FALSE(screen->switching);
  TapUI("UI/Icons/Icon3");
  Frames(40);
  EXPECT_EQ(Stored("CarID"), "car3");
}

}  // namespace
