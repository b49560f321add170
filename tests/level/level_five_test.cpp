// Level five's script on the real level: the opening, the door-and-lift start under the forest's
// long loop and the cut-scenes keep their timings and order, and each of the dry forest's props acts
// where it stands in the scene.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "environment/ambient_motion.hpp"
#include "environment/clouds.hpp"
#include "environment/fire_pit.hpp"
#include "environment/switch_scenes.hpp"
#include "environment/wind_zones.hpp"
#include "environment/wood.hpp"
#include "level/level_five.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/car.hpp"

using namespace engine;
using namespace dino;

namespace {

// Fixture for level five: it fixes the scene name for the shared script fixture and adds ways to
// place and push the car. The distances below are relative to where the scene puts each prop, so
// moving a prop in the scene does not by itself call for new numbers.
class LevelFiveTest : public testing_support::LevelScriptTest<LevelFive> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level5"); }
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level5"); }
  GameObject* Vehicle() const { return game->VehicleObject(); }
  dino::Vehicle* Caps() const { return game->GetPlayer()->GetVehicle(); }
  float CarX() const { return Vehicle()->transform().position().x; }
  // The car set down at x on the ground, still; the physics needs a step to see it there.
  void PutCar(float x, float y = 0.9f) {
    // Only x and y are set; z is read back so the car stays at its own depth. Rotation and speed
    // are cleared as well, so nothing left from an earlier step of the test carries into the next
    // one.
    Vehicle()->transform().SetPosition({x, y, Vehicle()->transform().position().z});
    Vehicle()->transform().SetRotation(0);
    if (Rigidbody2D* b = game->GetCar()->GetBody()) b->SetVelocity({0, 0});
    Frames(2);
  }
  // The car kept moving right at speed (the test has no driver's foot on the pedal).
  void DriveOn(float speed) {
    Rigidbody2D* b = game->GetCar()->GetBody();
    // The vertical speed is kept, so gravity or an upward throw still acts on the car. One call
    // sets the speed only at that moment, so the tests call this inside the RunUntil condition to
    // renew it again and again.
    b->SetVelocity({speed, b->velocity().y});
  }
  static AudioSource* Source(const std::string& clip) {
    // Null covers both a missing audio manager and a clip with no source, so a test that needs the
    // sound has to check for null before reading its volume or loop flag.
    MgrAudio* audio = App::GetAudio();
    return audio ? audio->FindSource(clip) : nullptr;
  }
};

TEST_F(LevelFiveTest, OpeningRunsTheBossInTurnsThePreyAndTheLiftHandsTheCarOverUnderTheLongLoop) {
  OpenLevel();
  double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Baryonyx* boss = level->GetBaryonyx();
  SmallStegosaurus* prey = level->GetSmallStegosaurus();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(prey, nullptr);
  ASSERT_NE(level->GetBigStegosaurus(), nullptr);
  EXPECT_EQ(level->GetMusicName(), "anm_05_monitor");
  const float bossX = boss->transform().position().x;
  const float preyX = prey->transform().position().x;
  const float preyScale = prey->transform().localScale().x;
  // Takes a moment counted from Title, not a duration: after at(1), at(2.2) runs only the
  // remaining 1.2 s. Small overshoots therefore do not add up along the script. The moments must
  // be given in rising order.
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };
  at(1);
  EXPECT_EQ(boss->CurrentAnimation(), boss->run);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->run);
  at(2.2);  // the moves start in the frame after Title
  // Both moves are measured from the positions noted at Title. The later checks use the same
  // origin, so the boss's 19 at 5.2 s includes these 13, and the prey's 12 includes these 10.
  EXPECT_NEAR(boss->transform().position().x - bossX, 13, 0.05f);
  EXPECT_NEAR(prey->transform().position().x - preyX, 10, 0.05f);
  EXPECT_FLOAT_EQ(prey->transform().localScale().x, -preyScale) << "it turns to the boss";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  at(3.5);
  EXPECT_EQ(boss->CurrentAnimation(), boss->walk) << "the second step only starts the moves";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->retreat);
  at(5.2);
  EXPECT_NEAR(boss->transform().position().x - bossX, 19, 0.05f);
  EXPECT_NEAR(prey->transform().position().x - preyX, 12, 0.05f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->idle);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle);

  // The tap is what lets the level leave Title. Each RunUntilStage returns the time the stage was
  // reached, or a negative number if it never came, hence the ASSERT_GE after each call.
  Tap({640, 360});
  double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  ASSERT_NE(game->GetCar(), nullptr);
  // Noted before the doors and the lift run, to be compared once the child has the car. The test
  // does not care which ground it is, only that the start does not change it.
  const bool onSand = game->GetCar()->IsOnSand();
  EXPECT_EQ(Source(LevelFive::kAmbientLoop), nullptr) << "not before the child has the car";
  double exploration = RunUntilStage(LevelStage::Exploration, 8 * 60);
  ASSERT_GE(exploration, 0);
  // Doors 1.5 s after the tap for 1.5 s, the lift 1.5 s, the engine 1 s later, the car 1 s after that.
  EXPECT_NEAR(exploration - onStage, 6.5, 0.1);
  EXPECT_TRUE(InControl());
  EXPECT_EQ(game->GetCar()->IsOnSand(), onSand) << "the start leaves the car's ground as it was";
  AudioSource* loop = Source(LevelFive::kAmbientLoop);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop);

  // The battle's checkpoint fades it out over a second.
  level->BeginBattle();
  EXPECT_EQ(game->GetStage(), LevelStage::EnterBattle);
  // Halfway through the one-second fade the loop must still be heard, which tells a fade from a
  // plain stop. The next 0.6 s bring the total to 1.1 s, just past its end.
  RunFor(0.5);
  ASSERT_NE(Source(LevelFive::kAmbientLoop), nullptr);
  EXPECT_GT(Source(LevelFive::kAmbientLoop)->volume, 0.2f);
  RunFor(0.6);
  // The source is looked up afresh because it may be gone once silent. Either ending passes: no
  // source for the clip, or one whose volume has dropped below 0.01.
  AudioSource* faded = Source(LevelFive::kAmbientLoop);
  EXPECT_TRUE(!faded || faded->volume < 0.01f);
}

TEST_F(LevelFiveTest, FiveCheckpointsEachHaveTheirOperationByName) {
  OpenLevel();
  // The test also relies on a message not being logged, and that absence tells nothing unless
  // logging is on while the checkpoints are bound.
  Log::SetEnabled(true);
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(),
            (std::vector<std::string>{"Zone", "WitheredTree", "BossAppears", "Pursuit", "Battle"}));
  ASSERT_EQ(zone->callbacks.size(), 5u);
  // An empty callback converts to false, so this catches a checkpoint that has a place in the list
  // but nothing to run. The size check above guarantees one entry for each of the five names.
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level5'"));
  EXPECT_GE(level->GetBaryonyx()->paths.size(), 9u) << "three path segments of three points";
}

// The ambush, the withered tree and the boss's own entrance, one after another as the route has them.
TEST_F(LevelFiveTest, TheThreeCutScenesKeepTheirTimingsAndEachGivesTheCarBack) {
  ASSERT_GE(PlayToExploration(), 0);
  Baryonyx* boss = level->GetBaryonyx();
  SmallStegosaurus* prey = level->GetSmallStegosaurus();
  BigStegosaurus* supporter = level->GetBigStegosaurus();

  // Checkpoint 1.
  const float bossX = boss->transform().position().x;
  level->StartBossAmbush();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  // Now 1.6 s into the scene: the boss has come 3 units and yells while the prey is dizzy, and
  // BossTarget still gives -1. It gives an index of 0 or more by the time the car is handed back.
  RunFor(0.5 + 1.1);
  EXPECT_NEAR(boss->transform().position().x - bossX, 3, 0.1f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->dizzy);
  EXPECT_EQ(level->BossTarget(), -1) << "the camera takes the boss when the shot lands";
  double back = RunUntilInControl(10 * 60);
  ASSERT_GE(back, 0);
  // The steps add up to 0.5 + 2.667 + 4 + 0.333 = 7.5 s from the start of the ambush until the car
  // obeys again.
  EXPECT_NEAR(back - start, 0.5 + 2.667 + 4 + 0.333, 0.1);
  EXPECT_GE(level->BossTarget(), 0);
  RunFor(3);
  // Each path segment has three points, so index 2 is the end of the first one. The boss only gets
  // there after the car is back in the child's hands, hence the extra 3 s before this.
  const Vec3 end = level->GetBaryonyx()->paths[2]->transform().position();
  EXPECT_NEAR(boss->transform().position().x, end.x, 0.1f) << "its first segment in 3 s";
  EXPECT_LT(boss->transform().localScale().x, 0) << "turned left at its end";

  // Checkpoint 2.
  GameObject* tree = level->witheredTree.get();
  ASSERT_NE(tree, nullptr);
  // The tree's starting x has to be noted before the scene begins, since the tree drifts left
  // while it turns and both drift checks measure from here.
  const float treeX = tree->transform().position().x;
  PutCar(tree->transform().position().x - 8);
  level->StartWitheredTree();
  // Taken after PutCar, which itself uses up two frames that would otherwise count towards the
  // scene's length.
  start = Time::time;
  EXPECT_EQ(boss->CurrentAnimation(), boss->crash);
  // A sample in the middle of the fall: the angle must lie strictly between upright and the final
  // turn, which shows that the tree turns gradually and does not snap over. The next sample, at
  // 2.7 s, finds it fully turned.
  RunFor(1.5);
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  const float leaning = tree->transform().rotation();
  EXPECT_GT(leaning, 0);
  EXPECT_LT(leaning, LevelFive::kTreeTurn);
  RunFor(1.2);
  EXPECT_NEAR(tree->transform().rotation(), LevelFive::kTreeTurn, 0.5f);
  // It drifts only while it turns: 1.5 at most.
  EXPECT_NEAR(treeX - tree->transform().position().x, LevelFive::kTreeDrift * LevelFive::kTreeTurnTime, 0.05f);
  EXPECT_NEAR(supporter->transform().position().x, CarX() + 3, 1) << "under the tree, right of the car";
  for (const auto& wood : supporter->woods) EXPECT_TRUE(wood->simulated());
  back = RunUntilInControl(4 * 60);
  ASSERT_GE(back, 0);
  // The parts sum to 4 s. The drift is checked once more after this, and it is still 1.5, so the
  // tree has stayed put since it finished turning.
  EXPECT_NEAR(back - start, 0.35 + 0.15 + 0.5 + 3, 0.1);
  EXPECT_NEAR(treeX - tree->transform().position().x, 1.5f, 0.05f);

  // Checkpoint 3: the boss's own entrance beats the car back.
  RunFor(15);  // its second segment
  // The boss starts 16 units to the right of the car. At 1.25 s it should be 6 to the right of the
  // car's old place, having covered 10.
  PutCar(boss->transform().position().x - 16);
  // The blow moves the car, so its place beforehand is kept and the later distances are measured
  // from it, not from where the car is by then.
  const float carX = CarX();
  level->StartBossAppear();
  start = Time::time;
  RunFor(1.25);
  EXPECT_NEAR(boss->transform().position().x, carX + 6, 0.1f) << "up to where the car was";
  RunFor(1.3);
  // The knock of 2 and the beating of 2.5 leave the car near carX - 0.5. The limit works out at
  // carX + 0.5, which leaves one unit of slack but still fails if the beating did not move the
  // car.
  EXPECT_LT(CarX(), carX + 2 - 1.5f) << "knocked back 2, then beaten 2.5 to the left";
  back = RunUntilInControl(8 * 60);
  ASSERT_GE(back, 0);
  // The five steps sum to 5.4 s. The stage must still be Exploration afterwards, as this entrance
  // is a cut-scene and does not start the battle.
  EXPECT_NEAR(back - start, 1.2 + 0.5 + 0.6 + 1.6 + 1.5, 0.1);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_GT(boss->transform().localScale().x, 0) << "it runs off to the right";
}

TEST_F(LevelFiveTest, TheLookoutFallsApartOnceWhenTheCarDrivesIntoIt) {
  ASSERT_GE(PlayToExploration(), 0);
  GameObject* lookout = At("Lookout");
  ASSERT_NE(lookout, nullptr);
  WoodController* wood = lookout->GetComponent<WoodController>();
  Rigidbody2D* plank = At("Lookout/Plank0")->GetComponent<Rigidbody2D>();
  EXPECT_NE(plank->constraints(), kConstraintsNone);
  // A handle and not the raw pointer, because the plank is destroyed by the end of the test. The
  // handle then reads as false, where the pointer would dangle.
  Handle<GameObject> piece(&plank->gameObject());
  PutCar(lookout->transform().position().x - 5);
  // The comma operator runs DriveOn first and then yields wood->broken(), so the speed is renewed
  // at every check until the lookout breaks. A negative result means it did not break within the
  // limit.
  ASSERT_GE(RunUntil([&] { return DriveOn(6), wood->broken(); }, 2 * 60), 0);
  EXPECT_EQ(plank->constraints(), kConstraintsNone);
  EXPECT_EQ(plank->gameObject().layer(), Layers::NameToLayer("Ignore Player")) << "the car drives through";
  for (auto* part : lookout->GetComponentsInChildren<WoodInteraction>(true)) EXPECT_FALSE(part->enabled());
  // The condition is never true, so this simply keeps the car driving for the whole limit. Two
  // seconds at speed 6 is about 12 units if nothing holds it up, and the car began 5 short of the
  // lookout.
  RunUntil([&] { return DriveOn(6), false; }, 2 * 60);
  EXPECT_GT(CarX(), lookout->transform().position().x + 2) << "through and on";
  RunFor(9);
  EXPECT_FALSE(piece) << "faded and gone";
}

TEST_F(LevelFiveTest, TheFirePitThrowsTheCarUpOnceAndTipsIt) {
  ASSERT_GE(PlayToExploration(), 0);
  FirePit* pit = At("FirePit")->GetComponent<FirePit>();
  ASSERT_NE(pit, nullptr);
  const float x = pit->transform().position().x;
  PutCar(x - 3);
  ASSERT_GE(RunUntil([&] { return DriveOn(4), pit->fired(); }, 2 * 60), 0);
  // With its collider off the pit can no longer be touched, which is why the second pass at the
  // end of the test finds nothing to throw the car.
  EXPECT_FALSE(pit->GetComponent<BoxCollider2D>()->enabled());
  // The highest point and the steepest tilt fall in different frames, so both are gathered over a
  // whole second. Tipping to the right is a negative rotation, hence the minimum for tilt.
  float top = 0, tilt = 0;
  for (int f = 0; f < 60; ++f) {
    Frames(1);
    top = std::max(top, Vehicle()->transform().position().y);
    tilt = std::min(tilt, Vehicle()->transform().rotation());
  }
  EXPECT_GT(top, 3) << "thrown up";
  EXPECT_LT(tilt, -10) << "tipped over to the right";
  // On its wheels again, and a second pass does nothing.
  RunFor(4);
  EXPECT_LT(std::abs(Vehicle()->transform().rotation()), 30);
  PutCar(x - 3);
  // Ninety frames at speed 4 cover about 6 units, taking the car from 3 left of the pit to about 3
  // past it. Staying below a height of 2 shows it was not thrown again; the first throw went above
  // 3.
  RunUntil([&] { return DriveOn(4), false; }, 90);
  EXPECT_LT(Vehicle()->transform().position().y, 2);
}

TEST_F(LevelFiveTest, TheTailWindSpeedsTheCarOnceAndTheWheelTurnsInIt) {
  ASSERT_GE(PlayToExploration(), 0);
  GameObject* wind = At("TailWind");
  TailWindZone* zone = wind->GetComponent<TailWindZone>();
  ASSERT_NE(zone, nullptr);
  Handle<GameObject> windHandle(wind);
  // The wind pushes one way, so it raises the right limit and lowers the left one by the same
  // power. One noted cap serves for both, as the two limits start out equal.
  const float cap = Caps()->maxSpeed;
  const float x = wind->transform().position().x;
  PutCar(x);
  EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap + zone->power);
  EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap - zone->power);
  // Something else that slows the car meanwhile (a vine that caught it) keeps its share after the wind.
  Caps()->rightMaxSpeed -= 1;
  Caps()->leftMaxSpeed -= 1;
  // Leaving the zone has to take its own power back off, not restore a remembered limit. The right
  // one goes from cap to cap + power, to cap + power - 1, and ends at cap - 1.
  PutCar(x + 20);
  EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap - 1);
  EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap - 1);
  // Undoes the pretended vine, so the last check compares against the plain cap again. The extra
  // frame below gives the zone time to be destroyed.
  Caps()->rightMaxSpeed = Caps()->leftMaxSpeed = cap;
  Frames(1);
  EXPECT_FALSE(windHandle) << "it blows once";
  PutCar(x);
  EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap);

  GameObject* wheel = At("WindWheel/Wheel");
  RotatingParts* turning = wheel->GetComponent<RotatingParts>();
  ASSERT_NE(turning, nullptr);
  const float from = wheel->transform().rotation();
  RunFor(0.5);
  // The remainder folds the difference into -180 to 180, so passing the full turn does no harm:
  // from 359 to 4 the plain difference is -355, but this gives 5. It holds while the wheel turns
  // less than half a circle in the 0.5 s.
  float turned = std::remainder(wheel->transform().rotation() - from, 360.0f);
  EXPECT_NEAR(turned, turning->speed * 0.5f, 2);
}

TEST_F(LevelFiveTest, PassingTheMarkerSwapsTheFarHillsAndTheEmbersBreathe) {
  ASSERT_GE(PlayToExploration(), 0);
  GameObject* marker = At("SceneSwitch");
  SwitchScenes* swap = marker->GetComponent<SwitchScenes>();
  ASSERT_NE(swap, nullptr);
  ASSERT_TRUE(swap->previous->activeSelf());
  ASSERT_FALSE(swap->next->activeSelf());
  // Noted before the car arrives, because the marker moves itself on by its spacing when it fires.
  // Its transform can still be read while the object is inactive.
  const float x = marker->transform().position().x;
  PutCar(x);
  EXPECT_FALSE(swap->previous->activeSelf());
  EXPECT_TRUE(swap->next->activeSelf());
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_FLOAT_EQ(marker->transform().position().x, x + swap->spacing);

  GameObject* glow = At("FirePit/Glow");
  SlowZoom* zoom = glow->GetComponent<SlowZoom>();
  ASSERT_NE(zoom, nullptr);
  // However far into its pulse it is, within one cycle it swells to max and shrinks to min.
  float low = 10, high = 0;
  for (int f = 0; f < 4 * 60 + 10; ++f) {
    Frames(1);
    low = std::min(low, glow->transform().localScale().x);
    high = std::max(high, glow->transform().localScale().x);
  }
  EXPECT_NEAR(high, zoom->max, 0.01f);
  EXPECT_NEAR(low, zoom->min, 0.01f);
}

TEST_F(LevelFiveTest, CloudsDriftRightAndComeRoundSoTheSkyNeverEmpties) {
  ASSERT_GE(PlayToExploration(), 0);
  CloudMove* band = At("Backdrop/Clouds/Cloud0")->GetComponent<CloudMove>();
  ASSERT_NE(band, nullptr);
  const float half = band->MoveWidth * 0.5f;
  Transform& t = band->transform();
  // Placed 0.001 short of the right end, so the very next drift carries the band over it. The odd
  // height of 3 shows that coming round changes x alone.
  t.SetLocalPosition({half - 0.001f, 3, 0});
  Frames(2);
  EXPECT_NEAR(t.localPosition().x, -half, 0.1f) << "round at the left end";
  EXPECT_FLOAT_EQ(t.localPosition().y, 3);
  EXPECT_GE(band->speed(), band->MinSpeed);
  EXPECT_LE(band->speed(), band->MaxSpeed);

  CloudSmartMove* cloud = At("Backdrop/NearCloud0")->GetComponent<CloudSmartMove>();
  ASSERT_NE(cloud, nullptr);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The formula is 60 times the aspect: 80 wide at 4:3 and about 106.7 at 16:9.
  EXPECT_NEAR(cloud->MoveWidth, 80 / 1.3333334f * camera->aspect(), 0.01f) << "widened with the screen";
  // Left behind by the camera, it comes back at the right edge at once, or hides and comes back at
  // the left one 3 s later; over many wraps both happen.
  int hid = 0, atRight = 0;
  for (int i = 0; i < 40; ++i) {
    const float cx = camera->transform().position().x;
    // A whole MoveWidth left of the camera is half a width beyond the left edge, well outside the
    // range the cloud may drift in. Its own depth is kept.
    const Vec3 left{cx - cloud->MoveWidth, 0, cloud->transform().position().z};
    cloud->transform().SetPosition(left);
    RunUntil([&] { return cloud->hidden() || cloud->transform().position() != left; }, 10);
    const Vec3 c = camera->transform().position();
    if (cloud->hidden()) {
      ++hid;
      const Vec3 held = cloud->transform().position();
      // 2.9 s and then 0.2 s bracket the 3 s wait: still hidden and unmoved just before it, shown
      // again just after. The place is allowed to be off by 1 because the cloud drifts again once
      // it is back.
      RunFor(2.9);
      EXPECT_EQ(cloud->transform().position(), held) << "a hidden cloud does not move";
      RunFor(0.2);
      EXPECT_FALSE(cloud->hidden());
      EXPECT_NEAR(cloud->transform().position().x,
                  camera->transform().position().x - cloud->MoveWidth * 0.5f, 1);
    } else {
      ++atRight;
      EXPECT_NEAR(cloud->transform().position().x, c.x + cloud->MoveWidth * 0.5f, 1);
      EXPECT_NEAR(cloud->transform().position().y, c.y + cloud->offset(), 0.01f);
    }
    EXPECT_GE(cloud->transform().localScale().x, 0.8f);
    EXPECT_LE(cloud->transform().localScale().x, 1.2f);
  }
  EXPECT_GT(hid, 0);
  // Every round adds to one of the two counts, so they sum to 40 and the right edge must win at
  // least 21 times: coming back at once is the commoner outcome.
  EXPECT_GT(atRight, hid);
}

}  // namespace
