/*
 * Runs the logo and title scenes frame by frame and checks their timing: when buttons start to
 * answer, how the start button pulses, and how the showcase swaps cars for boats at the water. The
 * scenes are opened through the menu fixture, and the tests then read the state of Role,
 * WaterMove, TitleLoop and TitleFish directly. Scene changes are observed through the level
 * manager's load event, whose names gather in loads. Frame counts assume 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/time/time.hpp"
#include "menus/role.hpp"
#include "menus/title_fish.hpp"
#include "menus/title_loop.hpp"
#include "menus/water_move.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class TitleScreensTest : public testing_support::MenuTest {
protected:
  // Call it after Open, so that loads holds only what the opened scene starts itself.
  void Listen() {
    App::GetLevelManager()->OnLoadStart.Add([this](const std::string& n) { loads.push_back(n); });
  }
  std::vector<std::string> loads;
};

TEST_F(TitleScreensTest, TheLogoIgnoresEarlyTapsAndMovesOnByItself) {
  Open("logo");
  Listen();
  Frames(50);
  Tap({640, 360});  // the button is not live before the second second
  EXPECT_TRUE(loads.empty());
  // Counts 50 frames and two for the tap, then stops 10 short of seven seconds: 52 + 358 = 410 of
  // 420. The next 20 frames cross the mark.
  Frames(7 * 60 - 52 - 10);
  EXPECT_TRUE(loads.empty());
  Frames(20);
  EXPECT_EQ(loads, std::vector<std::string>{"title"});
}

TEST_F(TitleScreensTest, TheStartButtonWorksOnceAndOnlyOnceItHasRisen) {
  Open("title");
  Listen();
  Role* role = FindObjectOfType<Role>();
  ASSERT_NE(role, nullptr);
  Frames(60);
  TapUI("UI/Start");  // still on its way up
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(role->startClickable);
  Frames(100);
  ASSERT_TRUE(role->pulseOn);
  TapUI("UI/Start");
  // The second tap comes before the first has led anywhere and must not start another load.
  TapUI("UI/Start");
  Frames(200);
  EXPECT_EQ(loads, std::vector<std::string>{Role::kNextScene});
}

TEST_F(TitleScreensTest, ThePulseShrinksForAHalfCycleFirstThenGrows) {
  Open("title");
  Role* role = FindObjectOfType<Role>();
  Frames(150);  // 2.5 s: in place
  ASSERT_TRUE(role->pulseOn);
  GameObject* btn = role->startBtn.get();
  float before = btn->transform().localScale().x;
  Frames(25);  // under 0.52 s: shrinking
  float mid = btn->transform().localScale().x;
  EXPECT_LT(mid, before);
  // 85 frames after the first measurement, about 1.4 s, the button must still be in its growing
  // stretch; a much longer wait could land in the next shrinking one.
  Frames(60);
  EXPECT_GT(btn->transform().localScale().x, mid);
  EXPECT_TRUE(role->pulseGrowing);
}

TEST_F(TitleScreensTest, TheShowcaseWrapsItsIndicesAndReusesWhatItMade) {
  Open("title");
  Role* role = FindObjectOfType<Role>();
  ASSERT_EQ(role->cars.size(), 1u);
  std::set<const void*> seenCars, seenBoats;
  // Twelve rounds bring six cars and four boats back to their start together, and the thirteenth
  // shows that both go on from there: 13 % 6 and 13 % 4 are both 1.
  for (int k = 0; k < 13; ++k) {
    // A round keeps the order of the real crossing: the car stops, the boat takes its place, then
    // the next car takes over and drives.
    role->StopCar();
    role->SwapVehicle(true, nullptr);
    ASSERT_NE(role->CurrentBoat(), nullptr);
    EXPECT_FALSE(role->CurrentCar()->gameObject().activeSelf());
    seenBoats.insert(role->CurrentBoat());
    role->SwapVehicle(false, nullptr);
    role->ShowNextCar();
    EXPECT_EQ(role->carIndex, (k + 1) % 6);
    EXPECT_EQ(role->boatIndex, (k + 1) % 4);
    ASSERT_NE(role->CurrentCar(), nullptr);
    EXPECT_TRUE(role->CurrentCar()->driving);
    seenCars.insert(role->CurrentCar());
  }
  // After 13 rounds the sizes equal the numbers of different vehicles, so a vehicle is made on its
  // first turn and found again later.
  EXPECT_EQ(role->cars.size(), 6u);
  EXPECT_EQ(role->boats.size(), 4u);
  EXPECT_EQ(seenCars.size(), 6u);
  EXPECT_EQ(seenBoats.size(), 4u);
  // Only the shown vehicle pulls the camera.
  FollowCamera* cam = role->camera2D.get();
  int pulling = 0;
  // The comparison adds 1 for each target with a horizontal pull.
  for (auto& t : cam->targets) pulling += t.influenceH > 0;
  EXPECT_EQ(pulling, 1);
}

TEST_F(TitleScreensTest, TheFirstCarCrossesTheWaterAsABoatAndComesAshoreAsTheNextCar) {
  Open("title");
  Role* role = FindObjectOfType<Role>();
  WaterMove* water = At("WaterMove0")->GetComponent<WaterMove>();
  int frames = 0;
  while (!water->crossing() && frames < 600) Frames(1), ++frames;
  ASSERT_TRUE(water->crossing()) << "the car never reached the water";
  EXPECT_FALSE(role->cars[0]->driving);  // it stops and coasts
  // The car gives way to the boat about half a second after the crossing starts.
  Frames(31);
  ASSERT_EQ(role->boats.size(), 1u);
  EXPECT_FALSE(role->cars[0]->gameObject().activeSelf());
  GameObject* boat = role->boats[0].get();
  float startX = boat->transform().position().x;
  Frames(2 * 60);
  // Goes on with the count from the first wait, so 1200 bounds both loops together and a vehicle
  // that gets stuck ends the test instead of hanging it.
  EXPECT_GT(boat->transform().position().x, startX + 3);  // sailing the way-points
  while (role->carIndex == 0 && frames < 1200) Frames(1), ++frames;
  EXPECT_EQ(role->carIndex, 1);
  EXPECT_EQ(role->boatIndex, 1);
  EXPECT_FALSE(boat->activeSelf());
  EXPECT_TRUE(role->cars[1]->driving);
  // The last way-point is where the boat lands and the next car has to appear.
  float shore = water->paths.back()->transform().position().x;
  EXPECT_NEAR(role->cars[1]->transform().position().x, shore, 0.5);
  EXPECT_FALSE(water->crossing());
  Frames(60);
  EXPECT_GT(role->cars[1]->transform().position().x, shore + 0.5);  // driving on
}

TEST_F(TitleScreensTest, AFishBeyondABoundTurnsAtItsFirstStep) {
  // An empty scene keeps the title's own objects out of the way; the fish only needs its two
  // bounds.
  eng().scenes().ResetActiveScene();
  GameObject* left = GameObject::Create("L");
  GameObject* right = GameObject::Create("R");
  right->transform().SetPosition({5, 0, 0});
  for (float x : {6.0f, -1.0f}) {
    GameObject* fish = GameObject::Create("Fish");
    fish->transform().SetPosition({x, 0, 0});
    fish->transform().SetLocalScale({2, 2, 1});
    auto* f = fish->AddComponent<TitleFish>();
    f->left = left;
    f->right = right;
    Frames(2);
    EXPECT_EQ(f->movingRight(), x < 0) << x;
    // The sign of the x scale carries the direction: the fish at 6 is past the right bound, turns
    // left and goes from 2 to -2, while the one at -1 keeps 2.
    EXPECT_FLOAT_EQ(fish->transform().localScale().x, x < 0 ? 2 : -2);
    EXPECT_GE(f->swimSpeed(), 1);
    EXPECT_LE(f->swimSpeed(), 2);
  }
}

// The showcase has no end: lap after lap on the same stretch of scenery, cars still drive on land and
// boats still cross, and no car has tipped over or fallen.
TEST_F(TitleScreensTest, TheShowcaseRunsForEverOnTheSameStretchOfLand) {
  Open("title");
  Role* role = FindObjectOfType<Role>();
  TitleLoop* loop = FindObjectOfType<TitleLoop>();
  ASSERT_NE(loop, nullptr);
  int boatsSeen = 0;
  bool wasBoat = false;
  for (int i = 0; i < 60 * 60; ++i) {
    Frames(1);
    CarBody* car = role->CurrentCar();
    // Counts as a boat stretch while no car is shown; only its first frame adds to boatsSeen, so a
    // long crossing counts once.
    bool boat = !car || !car->gameObject().activeInHierarchy();
    if (boat && !wasBoat) ++boatsSeen;
    wasBoat = boat;
    if (boat) continue;
    Vec3 p = car->transform().position();
    ASSERT_GT(p.y, -2.0f) << "the car fell at frame " << i;
    ASSERT_LT(p.x, loop->wrapX + 1) << "the car left the loop at frame " << i;
    // Brings any rotation into 0..360 without its sign: -370 gives 10, and 350 is a lean of 10
    // degrees the other way, hence the two accepted ranges.
    float tilt = std::fmod(std::fabs(car->transform().rotation()), 360.0f);
    ASSERT_TRUE(tilt < 40 || tilt > 320) << "the car tipped over at frame " << i;
  }
  EXPECT_GE(loop->wraps(), 4);
  EXPECT_GE(boatsSeen, 4);
}

}  // namespace

