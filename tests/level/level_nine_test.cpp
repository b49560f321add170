// Level nine's script on the real level: the opening race, the launch and the roar, the octopus,
// the encounter and the battle's stalagmites keep their timings and order; the Mosasaurus battles
// on the sea core; and the level's props act where they stand in the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "environment/sea_anemone.hpp"
#include "environment/sea_volcano.hpp"
#include "environment/shang_mu.hpp"
#include "environment/stalactite.hpp"
#include "level/level_nine.hpp"
#include "level/zone_controller.hpp"
#include "sea_level_script_fixture.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/submarine.hpp"

using namespace engine;
using namespace dino;

namespace {

class LevelNineTest : public testing_support::SeaLevelScriptTest<LevelNine> {
protected:
  void OpenLevel() { Base::OpenLevel("level9"); }
  double PlayToExploration() { return Base::PlayToExploration("level9"); }
  Submarine* Sub() const { return game->GetSubmarine(); }
  /// The props on the way that would catch a submarine carried past them.
  void ClearRoute() {
    level->zone->gameObject().SetActive(false);
    for (const char* prop : {"AnemoneBed", "Volcano"}) At(prop)->SetActive(false);
  }
  Collider2D& Hull() const { return *Sub()->gameObject().GetComponent<BoxCollider2D>(); }
  const std::string& Showing(PreyController* p) const { return p->skeleton->CurrentAnimationName(); }
  CameraTarget& CameraTargetAt(int i) { return game->GetCamera()->GetCamera()->targets.at(static_cast<std::size_t>(i)); }
  std::size_t Stones() const { return FindObjectsOfType<Stalactite>().size(); }
  int FullStrikes() const {
    int n = 0;
    for (const auto& line : log_->lines()) n += line.find("产生障碍") != std::string::npos;
    return n;
  }
  void StartBattle() {
    ClearRoute();  // straight there, past no checkpoint
    game->SetStage(LevelStage::EnterPursuit);
    ASSERT_GE(RunUntilStage(LevelStage::Pursuit, 6 * 60), 0);
    Mosasaurus* b = level->mosasaurus.get();
    b->transform().SetPosition(b->battlePos - Vec3{8, 0, 0});  // near its place: a short swim there
    game->SetStage(LevelStage::EnterBattle);
    ASSERT_GE(RunUntilStage(LevelStage::Battle, 6 * 60), 0);
    Mosasaurus* boss = level->mosasaurus.get();
    ASSERT_GE(RunUntil([&] { return boss->state == BossState::move && boss->Showing() == boss->swim; }, 30 * 60), 0);
  }
};

TEST_F(LevelNineTest, SixCheckpointsEachHaveTheirOperationByNameAndTheBossFifteenPathPoints) {
  OpenLevel();
  Log::SetEnabled(true);  // the release model turned it off at start-up; the binding comes after
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(),
            (std::vector<std::string>{"Zone", "Octopus", "BossOn", "Encounter", "Pursuit", "Battle"}));
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level9'"));
  ASSERT_NE(level->mosasaurus.get(), nullptr);
  ASSERT_NE(level->leedsichthys.get(), nullptr);
  EXPECT_EQ(level->mosasaurus->paths.size(), 15u);
  EXPECT_EQ(level->GetMusicName(), "anm_09_monitor");
  EXPECT_NE(level->octopus.get(), nullptr);
  EXPECT_NE(level->swarm.get(), nullptr);
}

// The prey swims in, the boss rushes after it half a swim later, both race off, and the race ends
// with the prey's move: the two are placed, the prey facing back. Its facing always comes from the
// scale it started with, whatever it was turned to meanwhile.
TEST_F(LevelNineTest, TheOpeningRaceEndsWithThePreysMoveAndEveryFacingComesFromTheStoredScale) {
  OpenLevel();
  const double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Mosasaurus* boss = level->mosasaurus.get();
  Leedsichthys* prey = level->leedsichthys.get();
  const Vec3 scale = level->preyScale;
  EXPECT_EQ(scale, prey->transform().localScale());
  const float bossX = boss->transform().position().x, preyX = prey->transform().position().x;
  const float t = level->inOutTime;
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };
  at(t * 0.5 - 0.1);
  EXPECT_NEAR(boss->transform().position().x, bossX, 1e-3) << "the boss waits half the prey's swim";
  at(t + 0.05);
  // Its swim began with the stage, a frame before the test first saw it.
  EXPECT_NEAR(prey->transform().position().x - preyX, LevelNine::kPreyRun, 0.2f);
  EXPECT_NEAR(boss->transform().position().x - bossX, LevelNine::kBossRun, 0.05f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_EQ(Showing(prey), prey->astonish);
  EXPECT_FLOAT_EQ(prey->transform().localScale().x, -scale.x) << "it turns to face the boss";
  prey->transform().SetLocalScale({3, 3, 1});  // whatever it shows in between
  at(t + 2.05);
  EXPECT_EQ(prey->transform().localScale(), scale);
  EXPECT_EQ(boss->CurrentAnimation(), boss->rush);
  EXPECT_EQ(Showing(prey), prey->escape);
  prey->transform().SetLocalScale({5, 5, 1});
  at(t + 2 + t + 1 - 0.1);
  EXPECT_FALSE(level->openingOver());
  at(t + 2 + t + 1 + 0.1);
  EXPECT_TRUE(level->openingOver());
  EXPECT_NEAR(boss->transform().position().x, level->bossPos.x, 1e-3);
  EXPECT_NEAR(boss->transform().position().y, level->bossPos.y, 1e-3);
  EXPECT_NEAR(prey->transform().position().x, level->preyPos.x, 1e-3);
  EXPECT_NEAR(prey->transform().position().y, level->preyPos.y, 1e-3);
  EXPECT_EQ(prey->transform().localScale(), (Vec3{-scale.x, scale.y, scale.z}));
}

// With a short launch the roar comes while the race is still on: the race ends there with its own
// placement, and nothing of it pulls the creatures back off the moves that follow the roar.
TEST_F(LevelNineTest, AShortLaunchEndsTheRaceAtTheRoarAndItsPlacementNeverFightsTheMovesAfter) {
  OpenLevel();
  const double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  level->startTime = 0;
  RunFor(0.5);
  Tap({640, 360});
  ASSERT_GE(RunUntilStage(LevelStage::OnStage, 3 * 60), 0);
  const double roar = RunUntilStage(LevelStage::CrossShow, 10 * 60);
  ASSERT_GE(roar, 0);
  ASSERT_LT(roar - title, level->inOutTime * 2 + 3) << "the race would still be running";
  EXPECT_TRUE(level->openingOver());
  Mosasaurus* boss = level->mosasaurus.get();
  Leedsichthys* prey = level->leedsichthys.get();
  EXPECT_NEAR(boss->transform().position().x, level->bossPos.x, 1e-3);
  EXPECT_NEAR(prey->transform().position().x, level->preyPos.x, 1e-3);
  ASSERT_GE(RunUntilStage(LevelStage::Exploration, 5 * 60), 0);
  // Past the time the race would have ended, the boss keeps to its path and the prey to its swim:
  // neither jumps back to where the race would have put it.
  Vec3 bossAt = boss->transform().position(), preyAt = prey->transform().position();
  float bossJump = 0, preyJump = 0;
  while (Time::time - title < level->inOutTime * 2 + 4) {
    Frames(1);
    bossJump = std::max(bossJump, Vec3::Distance(boss->transform().position(), bossAt));
    preyJump = std::max(preyJump, Vec3::Distance(prey->transform().position(), preyAt));
    bossAt = boss->transform().position();
    preyAt = prey->transform().position();
    ASSERT_TRUE(boss->GetPathTween().IsActive()) << "its path move was taken over";
  }
  EXPECT_LT(bossJump, 1);
  EXPECT_LT(preyJump, 1);
  EXPECT_GT(Vec3::Distance(prey->transform().position(), level->preyPos), 10) << "it swam on";
  EXPECT_GT(prey->transform().localScale().x, 0) << "it swims on, facing right";
}

// The launch: Exploration-like control comes only after the clip, the dive, half a second and the
// boss's roar (CrossShow), which the camera watches through its first target.
TEST_F(LevelNineTest, TheRoarComesHalfASecondAfterTheDiveAndControlWhenTheYellIsOver) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  RunFor(1);
  Tap({640, 360});
  const double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  EXPECT_NEAR(level->StartGameWait(), level->anim->ClipLength(LevelNine::kStartClip) + level->startTime + 0.5, 1e-4);
  const double roar = RunUntilStage(LevelStage::CrossShow, 15 * 60);
  ASSERT_GE(roar, 0);
  EXPECT_NEAR(roar - onStage, level->StartGameWait() + 0.5, 0.05);
  Mosasaurus* boss = level->mosasaurus.get();
  Leedsichthys* prey = level->leedsichthys.get();
  EXPECT_EQ(CameraTargetAt(0).influenceH, 1);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_EQ(Showing(prey), prey->astonish);
  EXPECT_EQ(PlayingOn(prey->gameObject()), "vo_li_roar01");
  EXPECT_EQ(Sub()->transform().parent(), &game->GetPlayer()->transform()) << "reattached to the player";
  EXPECT_FALSE(InControl());
  const double explore = RunUntilStage(LevelStage::Exploration, 5 * 60);
  ASSERT_GE(explore, 0);
  EXPECT_NEAR(explore - roar, boss->skeleton->Duration(boss->yell), 0.05) << "once the yell is over";
  EXPECT_TRUE(InControl());
  EXPECT_EQ(CameraTargetAt(0).influenceH, 0);
  EXPECT_TRUE(boss->GetPathTween().IsActive());
  EXPECT_EQ(boss->pathIndex, 3);
  EXPECT_EQ(Showing(prey), prey->escape);
  RunFor(1);
  EXPECT_GT(prey->transform().position().x, level->preyPos.x + 5) << "back to its pursuit place";
}

// Zone 2: the boss swims on at once; the submarine is turned level over half a second and only then
// does the octopus catch it. Taps during the pull count nothing; three taps once held set it free.
TEST_F(LevelNineTest, TheOctopusCatchesTheLevelledSubmarineAndLetsGoAfterThreeTaps) {
  ASSERT_GE(PlayToExploration(), 0);
  Octopus* octopus = level->octopus.get();
  Submarine* sub = Sub();
  Mosasaurus* boss = level->mosasaurus.get();
  ASSERT_GE(RunUntil([&] { return !boss->GetPathTween().IsPlaying(); }, 10 * 60), 0);
  sub->body->SetPosition({92, 0.5f});  // at its checkpoint
  Frames(1);
  sub->transform().SetRotation(20);
  level->StartOctopus();
  EXPECT_EQ(boss->pathIndex, 6);
  RunFor(0.45);
  EXPECT_FALSE(octopus->pulling()) << "not before the submarine is level";
  RunFor(0.1);
  EXPECT_TRUE(octopus->pulling());
  EXPECT_NEAR(math::WrapDegrees(sub->transform().rotation()), 0, 0.5f);
  EXPECT_FALSE(InControl());
  Tap({640, 360});
  Frames(2);
  EXPECT_EQ(sub->breakTaps, 0) << "a touch during the pull is no struggle";
  ASSERT_GE(RunUntil([&] { return octopus->holding(); }, 3 * 60), 0);
  GameObject* hold = octopus->submarine.get();
  EXPECT_EQ(sub->transform().parent(), &hold->transform());
  EXPECT_LT(Vec3::Distance(sub->transform().position(), hold->transform().position()), 0.05f);
  EXPECT_EQ(octopus->cave->sortingOrder, Octopus::kFrontOrder);
  // A tap counts once its cooldown is over and the driver's fright has played.
  for (int i = 0; i < 12 && sub->heldByOctopus; ++i) {
    Tap({640, 360});
    RunFor(0.7);
  }
  EXPECT_EQ(sub->breakTaps, sub->breakNum);
  ASSERT_GE(RunUntilInControl(2 * 60), 0);
  EXPECT_FALSE(octopus->holding());
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_EQ(sub->transform().parent(), &game->GetPlayer()->transform()) << "the submarine frees itself";
  RunFor(1.1);
  EXPECT_EQ(octopus->cave->sortingOrder, Octopus::kBehindOrder);
}

// Zone 4: the boss swims 6 ahead in 2 s and turns; then it roars and the submarine backs off; 2 s
// later the boss swims on, the swarm moves to its second stretch and control is back.
TEST_F(LevelNineTest, TheEncounterTurnsTheBossFrightensTheSubmarineAndMovesTheSwarmOn) {
  ASSERT_GE(PlayToExploration(), 0);
  Mosasaurus* boss = level->mosasaurus.get();
  ASSERT_GE(RunUntil([&] { return !boss->GetPathTween().IsPlaying(); }, 10 * 60), 0);
  boss->pathIndex = 12;
  const float bossX = boss->transform().position().x, subX = Sub()->transform().position().x;
  FishSwarm* swarm = level->swarm.get();
  const double start = Time::time;
  // The camera holds two targets of its own and the submarine; the encounter's comes fourth.
  EXPECT_EQ(game->GetCamera()->GetCamera()->targetCount(), 3);
  level->StartBossEncounter();
  EXPECT_FALSE(InControl());
  EXPECT_EQ(game->GetCamera()->GetCamera()->targetCount(), 4);
  EXPECT_EQ(CameraTargetAt(3).target.get(), &boss->gameObject());
  RunFor(2.05);
  EXPECT_NEAR(boss->transform().position().x - bossX, 6, 0.05f);
  EXPECT_EQ(boss->transform().localScale(), (Vec3{-1, 1, 1}));
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  RunFor(1.5);
  EXPECT_LT(Sub()->transform().position().x, subX - 1) << "the submarine backs away";
  EXPECT_FLOAT_EQ(swarm->left(), static_cast<float>(swarm->left_1));
  const double back = RunUntilInControl(2 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 4, 0.05);
  EXPECT_FLOAT_EQ(swarm->left(), static_cast<float>(swarm->left_2));
  EXPECT_FLOAT_EQ(swarm->right(), static_cast<float>(swarm->right_2));
  EXPECT_EQ(CameraTargetAt(3).influenceH, 0);
  EXPECT_EQ(boss->pathIndex, 15);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
}

TEST_F(LevelNineTest, ThePursuitCheckpointSetsTheChaseWithTheBossRushingAndThePreySwimming) {
  ASSERT_GE(PlayToExploration(), 0);
  level->BeginPursuit();
  EXPECT_EQ(game->GetStage(), LevelStage::EnterPursuit);
  EXPECT_EQ(level->mosasaurus->CurrentAnimation(), level->mosasaurus->rush);
  EXPECT_EQ(PlayingOn(level->leedsichthys->gameObject()), "na_swim");
  EXPECT_EQ(PlayingOn(level->mosasaurus->gameObject()), "vo_cang_shout");
}

// Each strike drops stoneNum stalagmites one every stoneTime s; two strikes close together drop side
// by side; with none to drop, nothing falls.
TEST_F(LevelNineTest, EveryStrikeDropsItsStalagmitesAndTwoStrikesDropSideBySide) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ASSERT_EQ(Stones(), 0u);
  level->CreateObstacles();
  RunFor(0.1);
  level->CreateObstacles();
  Frames(1);
  EXPECT_EQ(Stones(), 2u);
  RunFor(level->stoneTime * level->stoneNum);
  ASSERT_EQ(Stones(), 2u * static_cast<unsigned>(level->stoneNum));
  for (Stalactite* s : FindObjectsOfType<Stalactite>()) {
    const Vec3 p = s->transform().position();
    EXPECT_TRUE(p.x >= level->leftDown.x && p.x <= level->rightUp.x) << p.x;
    EXPECT_TRUE(s->falling());
  }
  RunFor(20);
  const std::size_t left = Stones();
  level->stoneNum = 0;
  level->CreateObstacles();
  RunFor(1);
  EXPECT_EQ(Stones(), left);
}

// The Mosasaurus's answer to a volley, by its state (the sea core's table), and no hit taken while
// it roars.
TEST_F(LevelNineTest, TheMosasaursVolleysByState) {
  ASSERT_GE(PlayToExploration(), 0);
  StartBattle();
  Mosasaurus* boss = level->mosasaurus.get();
  boss->attackTime = 1000;
  boss->SetAnimation(boss->yell, false);
  boss->AddAnimation(boss->swim, true);
  const int hp = boss->healthPoint;
  boss->OnHit(true);
  RunFor(boss->skeleton->Duration(boss->yell) * 0.8);
  EXPECT_EQ(boss->healthPoint, hp) << "not while it roars";
  ASSERT_GE(RunUntil([&] { return boss->state == BossState::move; }, 20 * 60), 0);
  EXPECT_EQ(boss->healthPoint, hp - 1) << "once the roar is over";
  boss->healthPoint = 7;
  ExpectVolleysByState(boss);
}

// Bubbles and tail strikes share one flag: full, soft, full... over both kinds. Only a full tail
// strike drops stalagmites (a soft one grants the child a power-up instead).
TEST_F(LevelNineTest, TailStrikesAndBubblesTakeTurnsAtAFullAndASoftAttack) {
  ASSERT_GE(PlayToExploration(), 0);
  StartBattle();
  Mosasaurus* boss = level->mosasaurus.get();
  boss->attackTime = 1000;
  Log::SetEnabled(true);
  const int full = FullStrikes();
  auto strike = [&] {
    boss->rushOrigin = boss->transform().position();
    boss->state = BossState::rush;
    boss->OnPlayerContact(&Sub()->gameObject());
    RunFor(0.7);
    ASSERT_GE(RunUntil([&] { return boss->state == BossState::move; }, 20 * 60), 0);
  };
  boss->targetPlayer = true;
  strike();
  EXPECT_EQ(FullStrikes(), full + 1);
  EXPECT_FALSE(boss->targetPlayer);
  strike();
  EXPECT_EQ(FullStrikes(), full + 1) << "the second strike is soft";
  EXPECT_TRUE(boss->targetPlayer);
  ASSERT_NE(boss->FireBubble(), nullptr);
  EXPECT_FALSE(boss->targetPlayer) << "the bubble took the full turn";
  strike();
  EXPECT_EQ(FullStrikes(), full + 1) << "so the strike after it is soft";
  strike();
  EXPECT_EQ(FullStrikes(), full + 2);
}

TEST_F(LevelNineTest, DuringThePursuitAHitSpeedsTheBossUpButCostsItNoHealth) {
  ASSERT_GE(PlayToExploration(), 0);
  ClearRoute();
  game->SetStage(LevelStage::EnterPursuit);
  ASSERT_GE(RunUntilStage(LevelStage::Pursuit, 6 * 60), 0);
  Mosasaurus* boss = level->mosasaurus.get();
  const int hp = boss->healthPoint;
  boss->OnHit(false);
  EXPECT_FALSE(boss->catchingUp) << "a miss does nothing in the chase";
  boss->OnHit(true);
  EXPECT_TRUE(boss->catchingUp);
  EXPECT_EQ(boss->CurrentAnimation(), boss->hit);
  EXPECT_EQ(boss->healthPoint, hp);
}

// --- the level's props, where they stand ---

// The anemone bed holds the submarine down and throws it out after a second inside, counted over
// all its stays; its anemones answer touches only after the throw.
TEST_F(LevelNineTest, TheAnemoneBedThrowsTheSubmarineAfterASecondInsideCountedOverItsStays) {
  ASSERT_GE(PlayToExploration(), 0);
  auto* bed = FindObjectOfType<SeaAnemone>();
  ASSERT_NE(bed, nullptr);
  ASSERT_FALSE(bed->anemones.empty());
  Anemone* first = bed->anemones[0].get();
  const std::string idle = first->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName();
  first->OnTriggerEnter2D(Hull());
  EXPECT_EQ(first->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName(), idle)
      << "before the throw a touch does nothing";
  const float y = Sub()->transform().position().y;
  bed->OnTriggerEnter2D(Hull());
  EXPECT_FALSE(game->GetPlayer()->moveMode);
  for (auto& a : bed->anemones)
    EXPECT_EQ(a->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName(), a->shrink1);
  RunFor(1);
  EXPECT_NEAR(Sub()->transform().position().y, y - SeaAnemone::kSink, 0.1f) << "it sinks into the bed";
  auto stay = [&](int steps) {
    for (int i = 0; i < steps; ++i) bed->OnTriggerStay2D(Hull());
  };
  stay(30);  // 0.6 s, then it slips out
  EXPECT_FALSE(bed->_Thrown);
  stay(15);
  EXPECT_FALSE(bed->_Thrown);
  stay(6);  // the second completes on the next stay
  EXPECT_TRUE(bed->_Thrown);
  EXPECT_TRUE(bed->throwing());
  EXPECT_EQ(first->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName(), first->shrink3);
  RunFor(SeaAnemone::kThrowTime + 0.1);
  EXPECT_FALSE(bed->throwing());
  EXPECT_TRUE(game->GetPlayer()->moveMode);
  const GameObject* last = bed->paths.back().get();
  EXPECT_LT(Vec3::Distance(Sub()->transform().position(), last->transform().position()), 0.3f);
  for (auto& a : bed->anemones) EXPECT_TRUE(a->touchable());
  first->OnTriggerEnter2D(Hull());
  EXPECT_EQ(first->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName(), first->shrink1);
  first->OnTriggerExit2D(Hull());
  EXPECT_EQ(first->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName(), first->shrink3);
  bed->OnTriggerEnter2D(Hull());
  EXPECT_TRUE(game->GetPlayer()->moveMode) << "the bed acts once";
}

// The volcano takes control and erupts in beats: the big one carries the submarine to the end
// point, the small one frightens it and keeps it from turning. Leaving hands control back, but the
// contacts its body's freeze restarts in place are no leaving.
TEST_F(LevelNineTest, TheVolcanoCarriesTheSubmarineToItsEndOnTheBigBeatAndLeavingHandsControlBack) {
  ASSERT_GE(PlayToExploration(), 0);
  auto* volcano = FindObjectOfType<Volcano>();
  ASSERT_NE(volcano, nullptr);
  Submarine* sub = Sub();
  const Vec3 inside = volcano->transform().position() + Vec3{-4, 1, 0};
  sub->body->SetPosition({inside.x, inside.y});
  Frames(2);
  ASSERT_TRUE(volcano->triggered());
  EXPECT_EQ(game->GetStage(), LevelStage::CrossShow);
  EXPECT_FALSE(InControl());
  volcano->OnTriggerExit2D(Hull());  // still inside
  Frames(2);
  EXPECT_EQ(game->GetStage(), LevelStage::CrossShow);
  EXPECT_TRUE(volcano->bigBeat());
  ASSERT_GE(RunUntil([&] { return !volcano->bigBeat(); }, 2 * 60), 0) << "the big beat comes first";
  const double carried = Time::time;
  ASSERT_GE(RunUntil([&] { return volcano->bigBeat(); }, 3 * 60), 0) << "then the small one";
  EXPECT_TRUE(sub->body->freezeRotation());
  ASSERT_GE(RunUntilStage(LevelStage::Exploration, 4 * 60), 0) << "carried out, it has left";
  EXPECT_LT(Time::time - carried, Volcano::kCarryTime);
  EXPECT_LT(Vec3::Distance(sub->transform().position(), volcano->end->transform().position()), 0.5f)
      << "it leaves near the end of its carry";
  RunFor(1);
  EXPECT_LT(Vec3::Distance(sub->transform().position(), volcano->end->transform().position()), 0.5f);
  EXPECT_TRUE(volcano->triggered());
}

TEST_F(LevelNineTest, LeavingTheVolcanoBeforeAnyBeatStillHandsControlBack) {
  ASSERT_GE(PlayToExploration(), 0);
  auto* volcano = FindObjectOfType<Volcano>();
  volcano->OnTriggerEnter2D(Hull());
  EXPECT_EQ(game->GetStage(), LevelStage::CrossShow);
  EXPECT_TRUE(volcano->bigBeat());
  volcano->OnTriggerExit2D(Hull());  // the submarine is far from it
  Frames(2);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_TRUE(InControl());
}

// The sunken log in the scene struck the floor as the level began: it has risen and bobs.
TEST_F(LevelNineTest, TheSunkenLogHasRisenToItsHeightAndBobs) {
  OpenLevel();
  auto* log = FindObjectOfType<ShangMu>();
  ASSERT_NE(log, nullptr);
  RunFor(3);
  EXPECT_TRUE(log->triggered());
  EXPECT_TRUE(log->bobbing());
  const float y = log->transform().localPosition().y;
  EXPECT_LE(y, log->height + 1e-3f);
  EXPECT_GE(y, log->height - log->range - 1e-3f);
}

}  // namespace
