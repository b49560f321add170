/*
 * Checks the stored player choices through two doors: the raw settings store, where keys and types
 * are spelled out, and the SavedKeys accessors that the game code calls. A table test seeds one
 * key, reads it through one accessor and compares both the value, turned to text, and whether the
 * read logged anything. A second test goes the other way, writing through the accessors and
 * reading the raw keys, so that saves already on disk keep working. The last one covers the
 * parsing of driver ids by itself. The store is global, so the table test empties it before each
 * case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/app.hpp"
#include "core/saved_keys.hpp"
#include "engine/store/settings_store.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

using Put = std::function<void(SettingsStore&)>;
// Leaves the store as DeleteAll left it, so the accessor under test meets a missing key and has to
// supply its default.
Put Nothing() {
  return [](SettingsStore&) {};
}
// The lambda captures the two pointers, not the characters, so both strings must outlive the Put.
// The string literals in the table do.
Put Text(const char* key, const char* value) {
  return [=](SettingsStore& s) { s.SetString(key, value); };
}
// Stores with the integer setter; used on a key that should hold text, such as DriverID, it makes
// a type mismatch that the accessor has to report.
Put Whole(const char* key, int value) {
  return [=](SettingsStore& s) { s.SetInt(key, value); };
}
// Takes NaN and infinity as they come, so the table can plant values that a plain range check
// might let through.
Put Number(const char* key, float value) {
  return [=](SettingsStore& s) { s.SetFloat(key, value); };
}

// These overloads bring each accessor's result to text, so one table column can hold expectations
// of four types. Pass strings as std::string: a bare const char* would pick the bool overload,
// because pointer to bool is a standard conversion while std::string needs a user-defined one, and
// it would show as "true".
std::string Shown(int v) { return std::to_string(v); }
std::string Shown(bool v) { return v ? "true" : "false"; }
// %g drops trailing zeros, so a stored 8 shows as "8" and -12.25 as "-12.25". It keeps six
// significant digits, so an expected value in the table must not need more.
std::string Shown(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
// The quotes make an empty string visible: a missing level shows as '' rather than as nothing in a
// failure message.
std::string Shown(std::string v) { return "'" + v + "'"; }

// One row of the table: put seeds the store, read calls one accessor, and logged says whether that
// read must leave a line in the log. The value and the log are judged apart, since a bad value and
// a missing one give the same default and differ only in the warning.
struct Case {
  const char* what;
  Put put;
  std::function<std::string()> read;
  std::string expected;
  bool logged;
};

class SavedKeysTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();  // as in the game, which asks it whether templates come from bundles
    // The tests read log_ to tell a quiet default from a reported one, so the log has to be on
    // before they start.
    Log::SetEnabled(true);
  }
};

// A missing key is quiet and a bad value is reported, but what counts as bad depends on the key.
// An empty DriverID means that nobody has been chosen and stays quiet, while an empty CarID names
// no template and warns.
TEST_F(SavedKeysTest, EachKeyReadsItsDefaultItsStoredValueOrWithAWarningTheDefault) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The readers are called later, inside the loop, so each one sees the store as its own row has
  // seeded it.
  auto driver = [] { return Shown(SavedKeys::Driver()); };
  auto chosen = [] { return Shown(SavedKeys::HasDriver()); };
  auto car = [] { return Shown(SavedKeys::VehicleId(true)); };
  auto boat = [] { return Shown(SavedKeys::VehicleId(false)); };
  auto level = [] { return Shown(SavedKeys::LevelId()); };
  auto boatChosen = [] { return Shown(SavedKeys::BoatChosen()); };
  auto mapX = [] { return Shown(SavedKeys::MapCameraX()); };
  auto dino3 = [] { return Shown(SavedKeys::DinosaurUnlocked(3)); };
  auto bookIndex = [] { return Shown(SavedKeys::BookIndex()); };
  auto bookX = [] { return Shown(SavedKeys::BookScrollX()); };
  // HasDriver and Driver differ on purpose in what they accept: "driver9" counts as a choice for
  // the first, yet the second warns and falls back to 1. For LevelID a scene that exists is not
  // enough, as the car select and map scenes are turned down too.
  const Case cases[] = {
      {"no driver", Nothing(), driver, "1", false},
      {"driver2", Text("DriverID", "driver2"), driver, "2", false},
      {"empty driver", Text("DriverID", ""), driver, "1", false},
      {"driver9", Text("DriverID", "driver9"), driver, "1", true},
      {"driver0", Text("DriverID", "driver0"), driver, "1", true},
      {"driverX", Text("DriverID", "driverX"), driver, "1", true},
      {"drv", Text("DriverID", "drv"), driver, "1", true},
      {"driver as a number", Whole("DriverID", 2), driver, "1", true},
      {"no driver chosen", Nothing(), chosen, "false", false},
      {"empty is none chosen", Text("DriverID", ""), chosen, "false", false},
      {"a bad id is a choice", Text("DriverID", "driver9"), chosen, "true", false},

      {"no car", Nothing(), car, "'car1'", false},
      {"car3", Text("CarID", "car3"), car, "'car3'", false},
      {"car99", Text("CarID", "car99"), car, "'car1'", true},
      {"empty car", Text("CarID", ""), car, "'car1'", true},
      {"car out of its folder", Text("CarID", "../App"), car, "'car1'", true},
      {"no boat", Nothing(), boat, "'boat1'", false},
      {"boat4", Text("BoatID", "boat4"), boat, "'boat4'", false},
      {"boat as a number", Whole("BoatID", 4), boat, "'boat1'", true},

      {"no level", Nothing(), level, "''", false},
      {"level1", Text("LevelID", "level1"), level, "'level1'", false},
      {"empty level", Text("LevelID", ""), level, "''", false},
      {"no such scene", Text("LevelID", "level99"), level, "''", true},
      {"a menu in the level's place", Text("LevelID", "14_car_select"), level, "''", true},
      {"the map in the level's place", Text("LevelID", "12_level_select"), level, "''", true},
      {"no vehicle kind", Nothing(), boatChosen, "false", false},
      {"boat kind", Whole("VehicleSelect", 1), boatChosen, "true", false},
      {"car kind", Whole("VehicleSelect", 0), boatChosen, "false", false},
      {"any non-zero kind", Whole("VehicleSelect", 7), boatChosen, "true", false},
      {"kind as text", Text("VehicleSelect", "1"), boatChosen, "false", true},

      {"no map place", Nothing(), mapX, "0", false},
      {"map place", Number("CameraPosition", 8), mapX, "8", false},
      {"intro request", Number("CameraPosition", -100), mapX, "-100", false},
      {"map place NaN", Number("CameraPosition", kNaN), mapX, "0", true},
      {"map place as text", Text("CameraPosition", "8"), mapX, "0", true},

      {"dinosaur not met", Nothing(), dino3, "false", false},
      {"dinosaur 1", Whole("Dinosaur3", 1), dino3, "true", false},
      {"dinosaur any non-zero", Whole("Dinosaur3", 2), dino3, "true", false},
      {"dinosaur 0", Whole("Dinosaur3", 0), dino3, "false", false},
      {"dinosaur as text", Text("Dinosaur3", "unlocked"), dino3, "false", true},
      {"no book index", Nothing(), bookIndex, "0", false},
      {"book index", Whole("DinoIndex", 5), bookIndex, "5", false},
      {"negative book index", Whole("DinoIndex", -2), bookIndex, "0", true},
      {"no book scroll", Nothing(), bookX, "0", false},
      {"book scroll", Number("AnchorPosX", -12.25f), bookX, "-12.25", false},
      {"infinite book scroll", Number("AnchorPosX", kInf), bookX, "0", true},
  };
  SettingsStore& store = SettingsStore::Global();
  for (const Case& c : cases) {
    // Without this a key seeded by an earlier row would still be there, and a "no car" row would
    // read the car of the row before.
    store.DeleteAll();
    c.put(store);
    // Clearing after the put and before the read leaves in the log just what the accessor itself
    // writes. The read must also come before the check on the log lines.
    log_->Clear();
    EXPECT_EQ(c.read(), c.expected) << c.what;
    // The message quotes the first logged line when there is one. The test for empty guards
    // front(), which has no element to return when an expected warning did not come.
    EXPECT_EQ(!log_->lines().empty(), c.logged) << c.what << (log_->lines().empty() ? "" : ": " + log_->lines().front());
  }
  // The table checks that something was logged; here the wording is pinned, including the bad
  // value and the template used in its place.
  store.DeleteAll();
  store.SetString("DriverID", "driver7");
  SavedKeys::Driver();
  EXPECT_TRUE(log_->Contains("DriverID 'driver7' names no driver"));
  store.SetString("CarID", "car99");
  SavedKeys::VehicleId(true);
  EXPECT_TRUE(log_->Contains("No vehicle template 'car99'; spawning 'car1' instead"));
  EXPECT_EQ(store.GetString("CarID"), "car99");  // the bad value is reported, not overwritten
}

// The raw key names, types and numbers are written out here by hand, so renaming a key or changing
// its type inside SavedKeys fails this test instead of losing the player's progress.
TEST_F(SavedKeysTest, WritesKeepTheKeysTypesAndValuesOfExistingSaves) {
  SettingsStore& store = SettingsStore::Global();
  SavedKeys::SetDriverId("driver3");
  SavedKeys::SetVehicleId(true, "car2");
  SavedKeys::SetVehicleId(false, "boat3");
  SavedKeys::SetLevelId("level1");
  SavedKeys::SetBoatChosen(true);
  SavedKeys::SetMapCameraX(-6.5f);
  SavedKeys::UnlockDinosaur(12);
  SavedKeys::SetBookIndex(4);
  SavedKeys::SetBookScrollX(-300.5f);
  EXPECT_EQ(store.GetString("DriverID"), "driver3");
  EXPECT_EQ(store.GetString("CarID"), "car2");
  EXPECT_EQ(store.GetString("BoatID"), "boat3");
  EXPECT_EQ(store.GetString("LevelID"), "level1");
  // The default of -1 tells a missing key from a stored 0, which a default of 0 would hide.
  EXPECT_EQ(store.GetInt("VehicleSelect", -1), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("CameraPosition"), -6.5f);
  EXPECT_EQ(store.GetInt("Dinosaur12"), 1);
  EXPECT_EQ(store.GetInt("DinoIndex", -1), 4);
  EXPECT_FLOAT_EQ(store.GetFloat("AnchorPosX"), -300.5f);

  // And they read back through the accessors.
  EXPECT_EQ(SavedKeys::Driver(), 3);
  // The three accessors that give text are checked against the same strings that were written,
  // with car and boat kept under separate keys, so setting one must not disturb the other.
  EXPECT_EQ(SavedKeys::DriverId(), "driver3");
  EXPECT_EQ(SavedKeys::VehicleId(true), "car2");
  EXPECT_EQ(SavedKeys::VehicleId(false), "boat3");
  EXPECT_EQ(SavedKeys::LevelId(), "level1");
  EXPECT_TRUE(SavedKeys::BoatChosen());
  EXPECT_FLOAT_EQ(SavedKeys::MapCameraX(), -6.5f);
  EXPECT_TRUE(SavedKeys::DinosaurUnlocked(12));
  // Number 12 was unlocked and 11 was not, which shows that the number is part of the key and that
  // one unlock does not spill over to a neighbour.
  EXPECT_FALSE(SavedKeys::DinosaurUnlocked(11));
  EXPECT_EQ(SavedKeys::BookIndex(), 4);
  EXPECT_FLOAT_EQ(SavedKeys::BookScrollX(), -300.5f);

  // Switching back must write a 0 and not remove the key: a removed key would give the -1 default
  // here.
  SavedKeys::SetBoatChosen(false);
  EXPECT_EQ(store.GetInt("VehicleSelect", -1), 0);
  // The request shares its key with the map's camera position, so it replaces the -6.5 stored
  // above. The table shows that -100 reads back without a warning.
  SavedKeys::RequestMapIntro();
  EXPECT_FLOAT_EQ(store.GetFloat("CameraPosition"), -100);

  // The book counts from 1: a dinosaur 0 would be a key nothing reads.
  log_->Clear();
  SavedKeys::UnlockDinosaur(0);
  EXPECT_FALSE(store.HasKey("Dinosaur0"));
  EXPECT_FALSE(log_->lines().empty());
}

// The match is exact: case, a trailing space, a prefix before "driver" or a minus sign each make
// the id name no driver, and so does a number above the last one, as "driver5" shows.
TEST_F(SavedKeysTest, DriverIdsParseOneWay) {
  struct IdCase {
    const char* id;
    int number;  // 0: names no driver
  };
  for (IdCase c : {IdCase{"driver1", 1}, IdCase{"driver4", 4}, IdCase{"driver5", 0}, IdCase{"driver0", 0},
                   IdCase{"driver-1", 0}, IdCase{"driver", 0}, IdCase{"Driver2", 0}, IdCase{"driver2 ", 0},
                   IdCase{"xdriver2", 0}, IdCase{"", 0}}) {
    // value_or(0) turns an empty result into the 0 that the table uses for "no driver".
    EXPECT_EQ(SavedKeys::ParseDriverId(c.id).value_or(0), c.number) << "'" << c.id << "'";
  }
  // Each valid number must survive the trip to text and back. The optional is compared directly
  // with n, so an empty result fails.
  for (int n = 1; n <= SavedKeys::kDriverCount; ++n) EXPECT_EQ(SavedKeys::ParseDriverId(SavedKeys::DriverIdOf(n)), n);
}

}  // namespace
