// Level three's script on the real level: the opening keeps its pace and holds the start tap until
// its warning, the door-and-lift start, the eight checkpoints by name, the quake's slow-down and its
// end, and the cut-scenes hand control back with Exploration.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/camera/camera_shake.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/collapse.hpp"
#include "environment/stones.hpp"
#include "environment/trigger_zones.hpp"
#include "environment/water.hpp"
#include "environment/water_zones.hpp"
#include "level/autoplayer.hpp"
#include "level/level_three.hpp"
#include "level/ui_controller.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"

using namespace engine;
using namespace dino;

namespace {

// Runs level three's script on the real scene and checks what it does and when. Each test opens
// the scene, steps the game to a stage with the inherited run helpers, then either lets the script
// play on or calls one of its steps directly. The helpers return a reading of the game clock,
// negative when the wait ran out, so durations are differences of two readings. Tests of single
// steps go through PlayToExploration first, because those steps need the car out and under
// control; the last test leaves the driving to the autoplayer.
class LevelThreeTest : public testing_support::LevelScriptTest<LevelThree> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level3"); }
  UIController* Overlay() const { return level->ui.get(); }
  // The start tap counts once the warning is up.
  double PlayToExploration() {
    OpenLevel();
    if (RunUntilStage(LevelStage::Title, 60) < 0) return -1;
    // A tap before the warning is not taken as the start, so the tap has to wait for counting. A
    // wait that runs out gives -1 here, and the last wait's own negative result is passed on, so
    // callers need one check for the whole way.
    if (RunUntil([&] { return Overlay()->counting; }, 12 * 60) < 0) return -1;
    RunFor(0.6);
    Tap({640, 360});
    return RunUntilStage(LevelStage::Exploration, 12 * 60);
  }
  bool Shaking() const {
    // A scene with no CameraShake counts as not shaking.
    auto* shake = FindObjectOfType<CameraShake>();
    return shake && shake->isShaking();
  }
  static bool Playing(const std::string& clip) { return App::GetAudio()->IsPlaying(clip); }
};

TEST_F(LevelThreeTest, TheOpeningRunsAtThePaceOfItsMovesAndAnEarlyTapWaitsForTheWarning) {
  OpenLevel();
  double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Carnotaurus* boss = level->GetCarnotaurus();
  SmallPachycephalosaur* prey = level->GetSmallPachycephalosaur();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(prey, nullptr);
  ASSERT_NE(level->GetBigPachycephalosaur(), nullptr);
  EXPECT_EQ(level->GetMusicName(), "anm_03_monitor");
  // Read before the moves begin: the later checks measure the prey from its last path point and
  // the boss from where it stood at Title.
  const Vec3 end = level->preyPaths.back()->transform().position();
  const float bossX = boss->transform().position().x;
  GameObject* light = level->hyacinthineLight.get();
  ASSERT_NE(light, nullptr);
  // Takes moments counted from Title and runs just the time still left, so small overshoots do not
  // add up. After at(1), at(3.45) runs about 2.45 s. The moments must be given in rising order.
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };

  at(1);
  EXPECT_FLOAT_EQ(light->transform().localScale().x, 0);
  Tap({640, 360});  // a child's early tap
  // 3.45 and 3.55 lie on either side of the run's end at 3.5 s: the run animation must still play
  // at the first and the prey be at its goal by the second.
  at(3.45);
  EXPECT_EQ(game->GetStage(), LevelStage::Title) << "no start while the creatures still move";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->run);
  at(3.55);
  EXPECT_NEAR(prey->transform().position().x, end.x, 0.05f) << "the run lasts 3.5 s";
  // The entry turns empty once its rock fall is gone, so it is checked before it is used.
  ASSERT_TRUE(level->collapses[1]);
  EXPECT_TRUE(level->collapses[1]->fallen()) << "the ledge gives way under it";
  EXPECT_FALSE(level->collapses[0]->fallen());
  at(5.55);
  EXPECT_NEAR(prey->transform().position().y, end.y - 13, 0.05f) << "then 13 down in 2 s";
  EXPECT_FLOAT_EQ(light->transform().localScale().x, 1);
  // The rise ends at 3.5 + 2 + 1.8 = 7.3 s. The warning must be absent at 7.2 and up at 7.4, which
  // ties it to that moment.
  at(7.2);
  EXPECT_FALSE(Overlay()->counting);
  at(7.4);
  EXPECT_NEAR(prey->transform().position().y, end.y - 13 + 0.35f, 0.01f) << "up 0.35 in 1.8 s";
  EXPECT_FLOAT_EQ(prey->transform().rotation(), 0);
  EXPECT_TRUE(Overlay()->counting) << "the warning comes with the boss's walk";
  EXPECT_EQ(game->GetStage(), LevelStage::Title);
  // The boss's walk starts at 7.3 s and takes 3 s, so it is over at 10.3.
  at(10.4);
  EXPECT_NEAR(boss->transform().position().x - bossX, 9, 0.05f) << "9 right in 3 s";
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_LT(prey->transform().localScale().x, 0) << "it faces the boss";
  EXPECT_FALSE(level->openingMoving());

  // A tap now starts the car: doors 1.5 s after the stage, the lift 1.5 s later, the car 2 s after that.
  Tap({640, 360});
  double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  GameObject* lift = level->startPosition.get();
  // Read at OnStage, while the lift still waits for the doors; a later reading would miss part of
  // the rise.
  const float liftY = lift->transform().position().y;
  double exploration = RunUntilStage(LevelStage::Exploration, 8 * 60);
  ASSERT_GE(exploration, 0);
  EXPECT_NEAR(exploration - onStage, 6.5, 0.1);
  EXPECT_NEAR(lift->transform().position().y - liftY, level->carHeight, 0.05f);
  EXPECT_TRUE(InControl());
}

TEST_F(LevelThreeTest, WithNoTapTheWarningStillClosesTheOverlayByItself) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  double onStage = RunUntilStage(LevelStage::OnStage, 20 * 60);
  ASSERT_GE(onStage, 0);
  // 7.3 is the warning's moment after Title. onStage is a clock reading that also holds the time
  // before Title, so this is a lower bound and not an exact time.
  EXPECT_GT(onStage, 7.3 + Overlay()->leaveTime) << "leaveTime after the warning";
}

TEST_F(LevelThreeTest, EightCheckpointsEachHaveTheirOperationByName) {
  OpenLevel();
  // Must come after the level is opened, since start-up turns the log off, and before the
  // checkpoints are bound. With the log off, the check below for a missing complaint would prove
  // nothing.
  Log::SetEnabled(true);
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  // The comparison covers the order of the names as well as their presence.
  EXPECT_EQ(zone->CheckpointNames(), (std::vector<std::string>{"Zone", "Ambush", "StoneFall", "Stomp", "QuakeEnd",
                                                               "Ram", "Pursuit", "Battle"}));
  ASSERT_EQ(zone->callbacks.size(), 8u);
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level3'"));
  EXPECT_EQ(level->GetCarnotaurus()->paths.size(), 9u) << "three moves of three points";
}

TEST_F(LevelThreeTest, TheQuakeShakesFromTheStoneFallSlowsTheStompAndItsEndGivesFullSpeedBack) {
  ASSERT_GE(PlayToExploration(), 0);
  Vehicle* car = game->GetCar();
  ASSERT_NE(car, nullptr);
  level->StartStoneFall();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  EXPECT_TRUE(Shaking());
  for (const auto& stone : level->stones) EXPECT_FALSE(stone->simulated());
  RunFor(0.55);
  for (const auto& stone : level->stones) EXPECT_TRUE(stone->simulated()) << "the stones drop 0.5 s in";
  EXPECT_FALSE(Playing("earthquake_loop"));
  // Takes off the 0.55 s already run, so the check falls at 3.3 s, just after the rumble's start
  // at 3.25.
  RunFor(3.25 - 0.55 + 0.05);
  EXPECT_TRUE(Playing("earthquake_loop"));
  double back = RunUntilInControl(6 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 0.5 + 0.5 + 2.5 + 0.5, 0.1) << "the supporter's smash hands control back";
  EXPECT_TRUE(Shaking()) << "the ground still shakes";

  car->rightMaxSpeed = car->maxSpeed + 3;  // a zone had changed them
  car->leftMaxSpeed = car->maxSpeed - 1;
  level->BeginStomp();
  // Each limit loses slowPower from its current value. The uneven +3 and -1 set above would show
  // up a stomp that started from maxSpeed instead.
  EXPECT_FLOAT_EQ(car->rightMaxSpeed, car->maxSpeed + 3 - level->slowPower);
  EXPECT_FLOAT_EQ(car->leftMaxSpeed, car->maxSpeed - 1 - level->slowPower);
  EXPECT_EQ(level->GetCarnotaurus()->CurrentAnimation(), level->GetCarnotaurus()->stomp);
  EXPECT_TRUE(InControl()) << "the stomp is no cut-scene";
  level->EndQuake();
  // The end sets both limits to maxSpeed and does not add slowPower back: the +3 and -1 are gone
  // too.
  EXPECT_FLOAT_EQ(car->rightMaxSpeed, car->maxSpeed);
  EXPECT_FLOAT_EQ(car->leftMaxSpeed, car->maxSpeed);
  start = Time::time;
  back = RunUntilInControl(3 * 60);
  EXPECT_NEAR(back - start, 1, 0.1);
  RunFor(1.5);
  EXPECT_FALSE(Shaking());
  AudioSource* rumble = App::GetAudio()->FindSource("earthquake_loop");
  // A source that no longer exists counts as silent, just like one faded to almost nothing.
  EXPECT_TRUE(!rumble || rumble->volume < 0.01f) << "the rumble fades out over 1.5 s";
}

TEST_F(LevelThreeTest, WithoutItsSupporterTheStoneFallStillHandsControlBack) {
  ASSERT_GE(PlayToExploration(), 0);
  Destroy(&level->GetBigPachycephalosaur()->gameObject());
  // One frame passes so that the stone fall starts with the supporter already gone.
  Frames(1);
  level->StartStoneFall();
  double start = Time::time;
  double back = RunUntilInControl(3 * 60);
  ASSERT_GE(back, 0) << "no smash to wait for: the car is not left stuck";
  // With the supporter the same scene takes 4 s; without the smash, 3 s of that drop out.
  EXPECT_NEAR(back - start, 1, 0.1);
}

TEST_F(LevelThreeTest, TheAmbushAndTheRamHandControlBackOnTheirBeat) {
  ASSERT_GE(PlayToExploration(), 0);
  Carnotaurus* boss = level->GetCarnotaurus();
  SmallPachycephalosaur* prey = level->GetSmallPachycephalosaur();
  const float preyX = prey->transform().position().x;
  level->StartBossAmbush();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  // The sum is 8.617 s, 0.05 s before control returns at 8.667. The prey has then run 2.45 of its
  // 2.5 s, which at an even pace is 24.5 of the 25.
  RunFor(1.667 + 2 + 2.5 + 2.45);  // the prey's run ahead of 25 in 2.5 s began with step four
  EXPECT_NEAR(prey->transform().position().x - preyX, 24.5f, 0.5f);
  double back = RunUntilInControl(4 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 1.667 + 2 + 2.5 + 1.5 + 1, 0.1);

  level->StartBossRam();
  start = Time::time;
  EXPECT_EQ(boss->CurrentAnimation(), boss->sign);
  // 0.1 s past the sigh and the yell, so the strike has just begun.
  RunFor(1.5 + 1.667 + 0.1);
  EXPECT_EQ(boss->CurrentAnimation(), boss->crash) << "the strike after the sigh and the yell";
  back = RunUntilInControl(5 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 1.5 + 1.667 + 0.8 + 0.867 + 0.5, 0.1);
  EXPECT_FALSE(Shaking()) << "the crash's shake ends with the car's slide";
}

// Played through as the game's own autoplayer drives it: every prop of the route has done its part by
// the time the chase begins.
TEST_F(LevelThreeTest, OnTheWayToTheChaseEveryPropOfTheRouteActs) {
  OpenLevel();
  GameObject* player = GameObject::Create("Autoplayer");
  player->AddComponent<Autoplayer>();
  Water* pool = FindObjectOfType<Water>();
  auto* stone = FindObjectOfType<GenericStone>();
  auto* table = FindObjectOfType<StoneTable>();
  auto* touchdown = FindObjectOfType<Touchdown>();
  auto* edge = FindObjectOfType<WaterCheck>();
  // These pointers are used during and after the long run, so a missing prop must stop the test
  // here.
  ASSERT_TRUE(pool && stone && table && touchdown && edge);
  ASSERT_NE(FindObjectOfType<FrightenZone>(), nullptr);
  ASSERT_NE(FindObjectOfType<SoundTrigger>(), nullptr);
  ASSERT_NE(FindObjectOfType<InOutWater>(), nullptr);
  ASSERT_NE(FindObjectOfType<WaterFogCheck>(), nullptr);
  ASSERT_NE(FindObjectOfType<Watermarks>(), nullptr);
  ASSERT_NE(FindObjectOfType<FloatingObject>(), nullptr);
  // These states come and go during the drive, so they are latched on each check of the wait; at
  // the end of the run they would no longer show.
  bool carInWater = false, wheelsInWater = false, splashed = false;
  double pursuit = RunUntil(
      [&] {
        // The car may not exist yet when the wait begins.
        if (Car* car = game->GetCar()) carInWater |= car->inWater;
        wheelsInWater |= edge->_WheelCount > 0;
        for (std::size_t i = 0; i < pool->gameObject().childCount(); ++i)
          splashed |= pool->gameObject().child(i)->name() == "WaterSplash";
        return game->GetStage() == LevelStage::EnterPursuit;
      },
      150 * 60);
  ASSERT_GE(pursuit, 0);
  // The level's references test false once the rocks are gone; having fallen is not enough, as the
  // opening's ledge still had its entry just after it gave way.
  for (const auto& collapse : level->collapses) EXPECT_FALSE(collapse) << "every rock fall has come down";
  for (const auto& s : level->stones) EXPECT_FALSE(s) << "the supporter cleared the stones";
  EXPECT_TRUE(stone->broken()) << "the car ran into the stone pile";
  // The prop stays in the scene after the car has passed; its switched-off collider is the trace
  // that it acted.
  EXPECT_FALSE(table->GetComponent<Collider2D>()->enabled()) << "the car passed the stone table";
  EXPECT_FALSE(touchdown->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(carInWater);
  EXPECT_TRUE(wheelsInWater);
  // Back at zero, each wheel counted in has also been counted out.
  EXPECT_EQ(edge->_WheelCount, 0) << "and out again";
  EXPECT_TRUE(splashed) << "the car's crossing splashed the water";
  EXPECT_EQ(pool->floatingCount(), 1u) << "the log still floats";
}

}  // namespace

