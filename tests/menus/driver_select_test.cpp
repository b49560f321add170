/*
 * Checks how the driver screen picks, stores and shows a driver, and which scene its play button
 * loads. OpenScreen writes the saved driver and vehicle first, because the screen works from them,
 * then opens the scene and records every load that starts in loads. The tests run frames until the
 * play button has arrived, tap, and compare the figures, the masks and the stored DriverID.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/store/settings_store.hpp"
#include "menus/driver_select.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class DriverSelectTest : public testing_support::MenuTest {
protected:
  void OpenScreen(const char* storedId, int vehicle = 0) {
    auto& store = SettingsStore::Global();
    // A null id writes nothing, which stands for a player who has not chosen yet.
    if (storedId) store.SetString("DriverID", storedId);
    store.SetInt("VehicleSelect", vehicle);
    Open("13_driver_select");
    Log::SetEnabled(true);
    screen = FindObjectOfType<DriverSelect>();
    // Each call adds another listener, so the test that compares the exact list of loads opens the
    // screen just once.
    App::GetLevelManager()->OnLoadStart.Add([this](const std::string& n) { loads.push_back(n); });
  }
  DriverSelect* screen = nullptr;
  std::vector<std::string> loads;
};

TEST_F(DriverSelectTest, TheStoredDriverIsChosenOnceThePlayButtonHasArrived) {
  struct Case {
    const char* stored;
    int index;
    const char* after;
  };
  // Nothing stored gives the fourth driver, but an id that names no driver gives the first;
  // "driver0" is such an id, as the numbers start at 1. The corrected id is stored in turn.
  for (Case c : {Case{nullptr, 3, "driver4"}, Case{"driver2", 1, "driver2"}, Case{"driver9", 0, "driver1"},
                 Case{"drv", 0, "driver1"}, Case{"driver0", 0, "driver1"}}) {
    OpenScreen(c.stored);
    EXPECT_EQ(screen->selectedIndex, -1);
    TapUI("UI/Play");  // nobody chosen yet: nothing
    Frames(100);
    EXPECT_EQ(screen->selectedIndex, c.index) << (c.stored ? c.stored : "none");
    EXPECT_EQ(SettingsStore::Global().GetString("DriverID"), c.after);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(At("Stage/Character/Figure" + std::to_string(i + 1))->activeSelf(), i == c.index);
      EXPECT_EQ(At("UI/Drivers/Driver" + std::to_string(i + 1) + "/Mask")->activeSelf(), i != c.index);
    }
    EXPECT_TRUE(loads.empty());
    // Clears the id the screen has just stored, so it cannot carry over into the next case.
    SettingsStore::Global().DeleteKey("DriverID");
  }
  EXPECT_TRUE(log_->Contains("DriverID 'driver9' names no driver"));
}

TEST_F(DriverSelectTest, TappingTheChosenDriverChangesNothingAndOnlyOnePressTakesEffect) {
  OpenScreen(nullptr, 1);
  Frames(100);
  Frames(40);  // the figure has grown in
  GameObject* stand = At("Stage/Character");
  ASSERT_FLOAT_EQ(stand->transform().localScale().x, 1);
  TapUI("UI/Drivers/Driver4");
  EXPECT_FLOAT_EQ(stand->transform().localScale().x, 1);  // no new entrance
  TapUI("UI/Drivers/Driver1");
  EXPECT_LT(stand->transform().localScale().x, 1);  // a new driver comes in
  EXPECT_EQ(SettingsStore::Global().GetString("DriverID"), "driver1");
  TapUI("UI/Play");
  TapUI("UI/Drivers/Driver2");  // closed after the press
  EXPECT_EQ(SettingsStore::Global().GetString("DriverID"), "driver1");
  Frames(40);
  TapUI("UI/Play");
  Frames(100);
  // Vehicle 1 leads to the boat scene, and the single entry shows that the second press on Play
  // started no further load.
  EXPECT_EQ(loads, std::vector<std::string>{DriverSelect::kBoatScene});
}

}  // namespace
