// Level seven's script on the real level: the launch, the opening, the two schools, the ambush and
// the battle's stalagmites keep their timings and order, each hands control back with Exploration,
// and the Ichthyosaur battles on the sea core.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/app.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "environment/sea_plants.hpp"
#include "environment/stalactite.hpp"
#include "environment/water.hpp"
#include "level/level_seven.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/submarine.hpp"

using namespace engine;
using namespace dino;

namespace {

class LevelSevenTest : public testing_support::LevelScriptTest<LevelSeven> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level7"); }
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level7"); }
  Submarine* Sub() const { return game->GetSubmarine(); }
  std::vector<Stalactite*> DroppedStones() const {
    std::vector<Stalactite*> out;
    for (Stalactite* s : FindObjectsOfType<Stalactite>())
      if (s->gameObject().name() != "Stalactite") out.push_back(s);  // the ledge's own stays out
    return out;
  }
  void StartBattle() {
    // Straight there: the route's checkpoints the submarine is carried past would start their scenes.
    level->zone->gameObject().SetActive(false);
    game->SetStage(LevelStage::EnterPursuit);
    ASSERT_GE(RunUntilStage(LevelStage::Pursuit, 6 * 60), 0);
    game->SetStage(LevelStage::EnterBattle);
    ASSERT_GE(RunUntilStage(LevelStage::Battle, 6 * 60), 0);
    Ichthyosaur* boss = level->ichthyosaur.get();
    ASSERT_GE(RunUntil([&] { return boss->state == BossState::move; }, 20 * 60), 0);
    // The submarine is brought to its battle place.
    const float x = level->battlePos->transform().position().x;
    ASSERT_GE(RunUntil([&] { return std::fabs(Sub()->transform().position().x - x) < 0.5f; }, 10 * 60), 0);
    // And the boss has swum up to its own.
    ASSERT_GE(RunUntil([&] { return std::fabs(boss->transform().position().x - boss->battlePos.x) < 4; }, 30 * 60), 0);
  }
};

TEST_F(LevelSevenTest, TenCheckpointsEachHaveTheirOperationByNameAndTheBossFifteenPathPoints) {
  OpenLevel();
  Log::SetEnabled(true);  // the release model turned it off at start-up; the binding comes after
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(),
            (std::vector<std::string>{"Zone", "ReleaseSlow", "QuickFish", "ReleaseQuick", "Ammonites1", "Ambush",
                                      "BossAhead", "Ammonites2", "Pursuit", "Battle"}));
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level7'"));
  ASSERT_NE(level->ichthyosaur.get(), nullptr);
  ASSERT_NE(level->plesiosaurus.get(), nullptr);
  EXPECT_EQ(level->ichthyosaur->paths.size(), 15u);
  EXPECT_EQ(level->GetMusicName(), "anm_07_monitor");
}

TEST_F(LevelSevenTest, TheOpeningWaitsInOutTimePlusTwoWhileTheBossCriesOnArrival) {
  OpenLevel();
  const double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Ichthyosaur* boss = level->ichthyosaur.get();
  Plesiosaurus* prey = level->plesiosaurus.get();
  const float bossX = boss->transform().position().x, preyX = prey->transform().position().x;
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };
  at(level->inOutTime - 0.2);
  EXPECT_EQ(boss->CurrentAnimation(), boss->swim);
  at(level->inOutTime + 0.1);
  EXPECT_NEAR(boss->transform().position().x - bossX, level->moveDistance, 0.15f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell) << "it yells once it has arrived";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->astonish);
  EXPECT_FALSE(boss->GetPathTween().IsActive());
  at(level->inOutTime + 2.1);
  EXPECT_TRUE(boss->GetPathTween().IsActive()) << "then it swims its first path";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->escape);
  EXPECT_GT(prey->transform().localScale().x, 0) << "facing right";
  at(level->inOutTime + 4);
  EXPECT_GT(prey->transform().position().x, preyX);
}

TEST_F(LevelSevenTest, TheLaunchLowersTheSubmarineInAndHandsItOverAfterTheClipTheDiveAndHalfASecond) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  RunFor(1);
  Submarine* sub = game->vehicleObject->GetComponent<Submarine>();
  ASSERT_NE(sub, nullptr);
  const Vec3 start = sub->transform().position();
  Tap({640, 360});
  const double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  EXPECT_NEAR(level->StartGameWait(), 1.6 + level->startTime + 0.5, 1e-3);
  const double exploration = RunUntilStage(LevelStage::Exploration, 12 * 60);
  ASSERT_GE(exploration, 0);
  EXPECT_NEAR(exploration - onStage, level->StartGameWait(), 0.05);
  EXPECT_EQ(sub->transform().parent(), &game->GetPlayer()->transform()) << "reattached to the player";
  EXPECT_LT(sub->transform().position().y, start.y - 3) << "it went down into the sea";
  EXPECT_TRUE(InControl());
}

TEST_F(LevelSevenTest, TheSubmarineGoingUnderAtTheLaunchSplashesTheSeaSurfaceThere) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  GameObject* surface = At("Surface");
  ASSERT_NE(surface, nullptr);
  Water* sea = surface->GetComponent<Water>();
  ASSERT_NE(sea, nullptr);
  Transform& sub = game->vehicleObject->transform();
  // The biggest rise or dip of the surface within two units of the submarine.
  auto stir = [&] {
    const float x = sea->transform().InverseTransformPoint(sub.position()).x;
    float most = 0;
    for (std::size_t i = 0; i < sea->_NodeXs.size(); ++i)
      if (std::fabs(sea->_NodeXs[i] - x) < 2) most = std::max(most, std::fabs(sea->_NodeYs[i] - sea->_Tops[i]));
    return most;
  };
  auto splashes = [&] {
    int n = 0;
    for (std::size_t i = 0; i < surface->childCount(); ++i)
      if (surface->child(i)->GetComponentInChildren<ParticleSystem>()) ++n;
    return n;
  };
  RunFor(1);
  float calm = 0;
  for (int i = 0; i < 60; ++i, Frames(1)) calm = std::max(calm, stir());
  Tap({640, 360});
  ASSERT_GE(RunUntilStage(LevelStage::OnStage, 3 * 60), 0);
  float stirred = 0;
  int shown = 0;
  while (game->GetStage() == LevelStage::OnStage && Time::time < 30) {
    Frames(1);
    stirred = std::max(stirred, stir());
    shown = std::max(shown, splashes());
  }
  EXPECT_EQ(shown, 1) << "one splash, where it went under";
  EXPECT_GT(stirred, calm + 0.1f) << "the surface dips and waves round it";
  EXPECT_EQ(sea->floatingCount(), 0u) << "nothing floats in this sea";
}

TEST_F(LevelSevenTest, TheSeaFloorsOutlineLiesInTheSandNotInTheOpenWaterAboveIt) {
  // An outline above the sand would end every shot fired upwards from low in the water.
  OpenLevel();
  GameObject* ground = At("Ground");
  ASSERT_NE(ground, nullptr);
  auto* chain = ground->GetComponent<ChainCollider2D>();
  ASSERT_NE(chain, nullptr);
  float floor = 1e9f;
  for (Vec2 p : chain->points()) floor = std::min(floor, ground->transform().TransformPoint({p.x, p.y, 0}).y);
  const float sandTop = At("Ground/Bed00")->GetComponent<SpriteRenderer>()->bounds().max.y;
  EXPECT_LT(floor, sandTop);
  EXPECT_GT(floor, sandTop - 8) << "still within the sand's picture";
}

TEST_F(LevelSevenTest, EachSchoolClingsUntilItsReleaseHoldingTheSubmarinesForwardSpeed) {
  ASSERT_GE(PlayToExploration(), 0);
  Submarine* sub = Sub();
  LevelSeven* l = level;
  struct School {
    std::function<void()> start, release;
    GroupController* school;
  };
  const std::vector<School> schools{
      {[l] { l->StartSlowFish(); }, [l] { l->ReleaseSlowFish(); }, l->slowFish.get()},
      {[l] { l->StartQuickFish(); }, [l] { l->ReleaseQuickFish(); }, l->quickFish.get()}};
  for (const auto& [start, release, school] : schools) {
    ASSERT_NE(school, nullptr);
    start();
    EXPECT_FALSE(InControl());
    EXPECT_FALSE(school->gather) << "it first flees the boss";
    const double back = RunUntilInControl(4 * 60);
    ASSERT_GE(back, 0);
    EXPECT_TRUE(school->gather);
    EXPECT_EQ(school->target.get(), &sub->gameObject());
    EXPECT_FLOAT_EQ(sub->rightMaxSpeed, school->maxSpeed);
    RunFor(3);
    EXPECT_FLOAT_EQ(sub->rightMaxSpeed, school->maxSpeed) << "it clings until the next checkpoint";
    release();
    EXPECT_FLOAT_EQ(sub->rightMaxSpeed, sub->maxSpeed);
    EXPECT_FALSE(school->gather);
  }
}

TEST_F(LevelSevenTest, TheAmbushStrugglesInTheRocksUntilTheShotThenTheRocksFallFadeAndGo) {
  ASSERT_GE(PlayToExploration(), 0);
  Ichthyosaur* boss = level->ichthyosaur.get();
  std::vector<Handle<Rigidbody2D>> rocks(level->bodys.begin(), level->bodys.end());
  ASSERT_FALSE(rocks.empty());
  for (auto& r : rocks) EXPECT_FALSE(r->simulated());
  ASSERT_GE(RunUntil([&] { return !boss->GetPathTween().IsPlaying(); }, 5 * 60), 0) << "still on its first path";
  const float bossX = boss->transform().position().x;
  level->StartBossAmbush();
  const double start = Time::time;
  EXPECT_FALSE(InControl());
  RunFor(3.6);  // 0.5 s, the yell and rush for 2 s, the ram of 4 in 1 s
  EXPECT_NEAR(boss->transform().position().x - bossX, 4, 0.1f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->struggle);
  ASSERT_GE(RunUntil([&] { return PlayingOn(boss->gameObject()) == "vo_yu_struggle"; }, 3 * 60), 0);
  ASSERT_GE(RunUntil([&] { return rocks[0] && rocks[0]->simulated(); }, 5 * 60), 0) << "the shot frees it";
  EXPECT_NE(PlayingOn(boss->gameObject()), "vo_yu_struggle") << "the hit voice ends the struggle";
  EXPECT_EQ(boss->CurrentAnimation(), boss->hit);
  const double back = RunUntilInControl(6 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 0.5 + 2 + 3 + 3, 0.1);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  RunFor(6);
  for (auto& r : rocks) EXPECT_FALSE(r) << "a fallen rock goes 6 s after the shot";
}

// Each strike of the boss drops stoneNum stalagmites, one every stoneTime s; strikes close together
// drop side by side; and every stone goes once it has landed and faded, so a long battle does not
// fill the cave.
TEST_F(LevelSevenTest, EveryStrikeDropsItsStalagmitesAndEachGoesOnceLanded) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  level->stoneNum = 3;
  level->stoneTime = 0.4f;
  level->CreateObstacles();
  RunFor(0.1);
  level->CreateObstacles();
  Frames(1);
  EXPECT_EQ(DroppedStones().size(), 2u);
  RunFor(1);
  auto stones = DroppedStones();
  ASSERT_EQ(stones.size(), 6u);
  for (Stalactite* s : stones) {
    const Vec3 p = s->transform().position();
    EXPECT_TRUE(p.x >= level->leftDown.x && p.x <= level->rightUp.x) << p.x;
    EXPECT_TRUE(s->falling());
  }
  ASSERT_GE(RunUntil([&] {
              for (Stalactite* s : DroppedStones())
                if (!s->landed()) return false;
              return true;
            }, 8 * 60), 0) << "a stalagmite never reached the sea floor";
  RunFor(Stalactite::kLifeAfterLanding + 0.1);
  EXPECT_TRUE(DroppedStones().empty());

  level->stoneNum = 0;
  level->CreateObstacles();
  RunFor(1);
  EXPECT_TRUE(DroppedStones().empty());
}

TEST_F(LevelSevenTest, TheIchthyosaursVolleysByState) {
  ASSERT_GE(PlayToExploration(), 0);
  StartBattle();
  ExpectSeaBossVolleysByState(level->ichthyosaur.get());
}

// The battle as a child plays it: a strike pushes the submarine back, and its aim and volley still
// reach the boss and cost it a hit afterwards.
TEST_F(LevelSevenTest, AfterAStrikePushesItBackTheSubmarinesVolleyStillHits) {
  ASSERT_GE(PlayToExploration(), 0);
  StartBattle();
  Ichthyosaur* boss = level->ichthyosaur.get();
  Submarine* sub = Sub();
  boss->attackTime = 1000;
  const float subX = sub->transform().position().x;
  boss->rushOrigin = boss->transform().position();
  boss->state = BossState::rush;  // its rush has reached the submarine
  boss->OnPlayerContact(&sub->gameObject());
  EXPECT_EQ(boss->state, BossState::goback);
  float leftmost = subX;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    leftmost = std::min(leftmost, sub->transform().position().x);
  }
  EXPECT_LT(leftmost, subX - 0.2f) << "pushed back by the strike";
  ASSERT_GE(RunUntil([&] { return boss->state == BossState::move; }, 20 * 60), 0);
  // Held still on patrol, so the volley's aim is the boss itself.
  boss->moveSpeed = 0;
  boss->timing.patrolDrift = 0;
  const int hp = boss->healthPoint;
  ASSERT_GE(RunUntil([&] { return sub->canFire; }, 5 * 60), 0);
  // As a finger does: it slides to aim, then lifts to fire once the arm is ready.
  ASSERT_GE(RunUntil([&] {
              sub->AimAt(boss->transform().position());
              sub->Fire();
              return !sub->canFire;
            }, 3 * 60), 0) << "it never fired";
  ASSERT_GE(RunUntil([&] { return boss->healthPoint < hp; }, 4 * 60), 0) << "the volley never reached the boss";
  EXPECT_EQ(boss->healthPoint, hp - 1);
}

TEST_F(LevelSevenTest, TheHitVoicePlaysOnTheBossItselfAndCallsBackOnceItHasPlayed) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  Ichthyosaur* boss = level->ichthyosaur.get();
  int calls = 0;
  boss->PlayHitVoice([&] { ++calls; });
  const std::string cry = PlayingOn(boss->gameObject());
  EXPECT_TRUE(cry.rfind("vo_yu_hit0", 0) == 0) << cry;
  EXPECT_EQ(calls, 0);
  ASSERT_GE(RunUntil([&] { return calls > 0; }, 5 * 60), 0);
  RunFor(1);
  EXPECT_EQ(calls, 1);
  boss->PlayHitVoice(nullptr);  // and none is fine
  RunFor(3);
}

// The boss's long path ahead (zone 7, 17.5 s) is still under way when the chase begins: the chase
// takes over, or the path would hold the boss back while the prey and the submarine pull away.
TEST_F(LevelSevenTest, APathMoveStillUnderWayGivesWayToTheChase) {
  ASSERT_GE(PlayToExploration(), 0);
  Ichthyosaur* boss = level->ichthyosaur.get();
  ASSERT_GE(RunUntil([&] { return !boss->GetPathTween().IsPlaying(); }, 5 * 60), 0);
  level->SendBossAhead();
  RunFor(1);
  ASSERT_TRUE(boss->GetPathTween().IsPlaying());
  level->zone->gameObject().SetActive(false);
  game->SetStage(LevelStage::EnterPursuit);
  EXPECT_FALSE(boss->GetPathTween().IsActive());
  ASSERT_GE(RunUntilStage(LevelStage::Pursuit, 6 * 60), 0);
  const float x = boss->transform().position().x;
  RunFor(2);
  EXPECT_NEAR(boss->transform().position().x - x, 2 * game->pursuitSpeed, 1.5f) << "it keeps up with the chase";
}

TEST_F(LevelSevenTest, AlgaeSlowTheSubmarineWhileInsideAndOverlappingPatchesStack) {
  ASSERT_GE(PlayToExploration(), 0);
  Algae* algae = FindObjectOfType<Algae>();
  ASSERT_NE(algae, nullptr);
  Submarine* sub = Sub();
  Collider2D* hull = sub->gameObject().GetComponent<BoxCollider2D>();
  ASSERT_NE(hull, nullptr);
  const float right = sub->rightMaxSpeed, left = sub->leftMaxSpeed;
  algae->OnTriggerEnter2D(*hull);
  algae->OnTriggerEnter2D(*hull);  // a second patch over the first
  EXPECT_FLOAT_EQ(sub->rightMaxSpeed, right - 2 * algae->slowSpeed);
  EXPECT_FLOAT_EQ(sub->leftMaxSpeed, left - 2 * algae->slowSpeed);
  algae->OnTriggerExit2D(*hull);
  algae->OnTriggerExit2D(*hull);
  EXPECT_FLOAT_EQ(sub->rightMaxSpeed, right);
  EXPECT_FLOAT_EQ(sub->leftMaxSpeed, left);
}

}  // namespace
