// Level ten's script on the real level: the opening, the launch, the eight checkpoints' cut-scenes
// with their timings and camera targets, the props they drive, the battle's stalagmites, and the
// Hainosaurus's volleys on the sea core.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/camera_shake.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/stalactite.hpp"
#include "level/level_ten.hpp"
#include "level/zone_controller.hpp"
#include "sea_level_script_fixture.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/submarine.hpp"

using namespace engine;
using namespace dino;

namespace {

// Binds the shared sea fixture to level ten. Most tests go to free play first, then call one of
// the script's operations directly and measure its timing from that call.
class LevelTenTest : public testing_support::SeaLevelScriptTest<LevelTen> {
protected:
  void OpenLevel() { Base::OpenLevel("level10"); }
  /// In control after the launch, with the route's checkpoints switched off: each test runs the
  /// checkpoint operation it looks at itself.
  void PlayToExploration() {
    // An assertion that fails here leaves only this helper, and the macro needs a function that
    // returns void.
    ASSERT_GE(Base::PlayToExploration("level10"), 0);
    level->zone->gameObject().SetActive(false);
    ASSERT_TRUE(InControl());
  }
  CameraShake* Shaker() const { return FindObjectOfType<CameraShake>(); }
  // Finds every stalactite in the scene, whoever made it, so a test that counts new ones must take
  // the count beforehand.
  std::vector<Stalactite*> DroppedStones() const { return FindObjectsOfType<Stalactite>(); }
  /// Seconds until the child has control again, or a negative value.
  double UntilControl(double from, int maxFrames = 20 * 60) {
    // The fixture gives the clock time at which control came back, so the start is taken off: back
    // at 15.0 from a start at 12.0 gives 3.0. A negative result means it never came and is passed
    // on unchanged.
    const double at = RunUntilInControl(maxFrames);
    return at < 0 ? at : at - from;
  }
};

TEST_F(LevelTenTest, EightCheckpointsEachHaveTheirOperationByNameAndTheBossTwelvePathPoints) {
  OpenLevel();
  Log::SetEnabled(true);
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(), (std::vector<std::string>{"Zone", "Inkfish", "Enchodus", "EnchodusLeave", "Quake",
                                                               "Charge", "Pursuit", "Battle"}));
  // A checkpoint whose name found no operation would show up here as an empty callback.
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level10'"));
  ASSERT_NE(level->hainosaurus.get(), nullptr);
  ASSERT_NE(level->hyacinth.get(), nullptr);
  // Four path moves of three points each: the opening, the rockfall, the ink fish and the charge.
  EXPECT_EQ(level->hainosaurus->paths.size(), 12u);
  EXPECT_EQ(level->GetMusicName(), "anm_10_monitor");
}

TEST_F(LevelTenTest, TheOpeningYellsOnArrivalThenThePreyFleesFacingRightAndTurnsBackWhereItStops) {
  OpenLevel();
  const double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Hainosaurus* boss = level->hainosaurus.get();
  Hyacinth* prey = level->hyacinth.get();
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->happy);
  const float bossX = boss->transform().position().x;
  // Runs on to a moment counted from the title, not from the previous check, so small overruns do
  // not add up. Going from 0.2 s before the arrival to 0.1 s after it runs about 0.3 s. The
  // moments must be given in rising order.
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };
  // Just before the arrival: the boss is still swimming and the prey has noticed nothing.
  at(level->inOutTime - 0.2);
  EXPECT_EQ(boss->CurrentAnimation(), boss->swim);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->happy) << "it plays until the boss is there";
  at(level->inOutTime + 0.1);
  EXPECT_NEAR(boss->transform().position().x - bossX, level->moveDistance, 0.15f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->astonish);
  // The boss holds its place while it yells; its path starts only when the two seconds are over.
  EXPECT_FALSE(boss->GetPathTween().IsActive());
  at(level->inOutTime + 2.1);
  EXPECT_TRUE(boss->GetPathTween().IsActive()) << "then it swims its first path";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->escape);
  // The sign of the horizontal scale is the way the prey faces: positive is right, and it turns
  // negative once the prey has stopped.
  EXPECT_GT(prey->transform().localScale().x, 0) << "fleeing right";
  // Two seconds of yelling, five of flight and a tenth of margin after the arrival.
  at(level->inOutTime + 2 + 5.1);
  EXPECT_LT(Vec3::Distance(prey->transform().position(), level->preyPos), 0.01f);
  EXPECT_LT(prey->transform().localScale().x, 0) << "it turns to look back";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle);
}

TEST_F(LevelTenTest, TheLaunchHandsTheSubmarineOverAfterTheClipTheDiveAndHalfASecond) {
  const double handOver = LaunchHandOverSeconds("level10");
  ASSERT_GE(handOver, 0);
  // Compared with the level's own sum of the waits, so the test follows if one of them is retuned.
  EXPECT_NEAR(handOver, level->StartGameWait(), 0.05);
  EXPECT_EQ(Sub()->transform().parent(), &game->GetPlayer()->transform()) << "reattached to the player";
  EXPECT_TRUE(App::GetAudio()->IsPlaying("bgm_game_play"));
}

TEST_F(LevelTenTest, TheRockfallDivesTheBossAtTheTrenchDropsTheStonesAndHandsBackAfterFiveSeconds) {
  PlayToExploration();
  CameraController* camera = level->gameObject().GetComponent<CameraController>();
  ASSERT_NE(camera, nullptr);
  Hainosaurus* boss = level->hainosaurus.get();
  const double start = Time::time;
  level->StartRockfall();
  EXPECT_FALSE(InControl());
  // The list counts from zero: 0 and 1 are the camera's own, 2 is the submarine, 3 the boss. The
  // ink fish test relies on the same order when it reads targets[2].
  EXPECT_EQ(level->BossTarget(), 3) << "after the camera's two targets and the submarine";
  // The recogniser's message is the switch for taps: set here, and emptied again by the ink fish
  // release.
  EXPECT_EQ(level->ifp->GetComponent<TapRecognizer>()->message, "OnTap");
  for (auto& stone : level->stones) EXPECT_FALSE(stone->simulated());

  // Adds up to 3.65 s, just after the dive ends at 3.6 s. The next half second leads to 4.15 s,
  // just past the stones' release.
  RunFor(0.5 + 0.5 + 2.6 + 0.05);
  EXPECT_LT(Vec3::Distance(boss->transform().position(), LevelTen::kDiveTo), 0.05f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->attack);
  EXPECT_EQ(level->hyacinth->skeleton->CurrentAnimationName(), level->hyacinth->escape) << "the prey flees";
  RunFor(0.5);  // 4.1 s: the stones let go
  // Handles are taken while the stones still exist, because they must be asked about after the
  // stones are destroyed.
  std::vector<Handle<GameObject>> stones;
  for (auto& stone : level->stones) {
    ASSERT_TRUE(stone);
    EXPECT_TRUE(stone->simulated());
    stones.emplace_back(&stone->gameObject());
  }
  // The lower bound shows that control is not given back early; the line after it bounds the same
  // moment from both sides.
  EXPECT_GE(UntilControl(start), 5 - 0.05) << "not before the rockfall's end";
  EXPECT_NEAR(Time::time - start, 5, 0.05);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_TRUE(boss->GetPathTween().IsActive());
  RunFor(3.1);  // the stones have faded and gone
  for (auto& stone : stones) EXPECT_FALSE(stone) << "a stone outlived its fade";
  RunFor(12);
  for (auto& fish : level->fish) EXPECT_FALSE(fish) << "the shoal swims off and goes";
}

TEST_F(LevelTenTest, InkFishClingUntilShakenOffThriceOrReleasedAndGiveBackExactlyWhatTheyTook) {
  PlayToExploration();
  Submarine* sub = Sub();
  // Read before anything clings, since every later speed check, down to the last, is made against
  // these two values.
  const float left = sub->leftMaxSpeed, right = sub->rightMaxSpeed;
  Inkfish* first = level->inkfish[0].get();
  Inkfish* second = level->inkfish[1].get();
  ASSERT_TRUE(first && second);
  Collider2D* hull = sub->GetComponent<Collider2D>();
  ASSERT_NE(hull, nullptr);

  // Taps before the first checkpoint do nothing.
  first->OnTriggerEnter2D(*hull);
  // The contact was reported by hand, so the submarine need not be steered there. The fish still
  // has to reach the hull, and the speeds drop only once it is attached.
  ASSERT_GE(RunUntil([&] { return first->attached(); }, 20 * 60), 0);
  EXPECT_FLOAT_EQ(sub->leftMaxSpeed, left - first->slowDown);
  EXPECT_FLOAT_EQ(sub->rightMaxSpeed, right - first->slowDown);
  Tap(ScreenOfWorld(&first->gameObject()));
  Frames(2);
  EXPECT_FALSE(first->shaking()) << "taps are off until the first checkpoint";

  // Starting the rockfall is what switches the taps on.
  level->StartRockfall();
  // Each round taps twice but must count one shake, because the second tap falls within the first
  // shake. Waiting out the shake time lets the next round start afresh, so three rounds give 3 and
  // not 6.
  for (int shake = 1; shake <= 3; ++shake) {
    SCOPED_TRACE(shake);
    Tap(ScreenOfWorld(&first->gameObject()));
    Frames(2);
    EXPECT_TRUE(first->shaking());
    Tap(ScreenOfWorld(&first->gameObject()));  // ignored while it shakes
    RunFor(Inkfish::kShakeTime);
    EXPECT_EQ(first->shakeCount(), shake);
  }
  EXPECT_TRUE(first->leaving()) << "the third shake frees the submarine";
  EXPECT_FLOAT_EQ(sub->leftMaxSpeed, left);

  // The second never reached the submarine: released with the others, it takes nothing back.
  ASSERT_GE(RunUntilInControl(10 * 60), 0);
  // The rockfall had taken control away, so its end is awaited before the next operation begins.
  level->StartInkfishRelease();
  EXPECT_FALSE(level->ifp->enabled());
  EXPECT_TRUE(level->ifp->GetComponent<TapRecognizer>()->message.empty());
  RunFor(0.5 + 2 + 0.1);
  EXPECT_TRUE(second->leaving());
  // The first fish has already given its share back and the second never took one. A release that
  // paid back regardless would leave the speed above its starting value by slowDown.
  EXPECT_FLOAT_EQ(sub->leftMaxSpeed, left);
  EXPECT_FLOAT_EQ(sub->rightMaxSpeed, right);
  // Half size, and mirrored by the negative horizontal scale.
  EXPECT_EQ(second->transform().localScale(), (Vec3{-0.5f, 0.5f, 0.5f}));
  RunFor(Inkfish::kLeaveTime);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf());
}

TEST_F(LevelTenTest, TheInkFishReleaseTurnsTheBossToTheSubmarineAndFramesBoth) {
  PlayToExploration();
  level->StartRockfall();
  ASSERT_GE(RunUntilInControl(10 * 60), 0);
  CameraController* camera = level->gameObject().GetComponent<CameraController>();
  Hainosaurus* boss = level->hainosaurus.get();
  // The path still running from the rockfall would carry the boss away from the spot set on the
  // next line.
  boss->GetPathTween().Kill();
  boss->transform().SetPosition(Sub()->transform().position() + Vec3{6, 6, 0});
  const double start = Time::time;
  level->StartInkfishRelease();
  RunFor(0.55);
  // Above the submarine and to its right: the angle between boss − vehicle and the right axis, 45°.
  EXPECT_NEAR(boss->transform().rotation(), 45, 1);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  // A reference to the camera's live list, not a copy, so the check at the end reads the influence
  // as it is by then.
  const auto& targets = camera->GetCamera()->targets;
  EXPECT_EQ(targets[static_cast<std::size_t>(level->BossTarget())].influenceH, 1);
  EXPECT_EQ(targets[2].influenceH, 1) << "the submarine's target keeps its influence";
  // Three seconds in all from the call.
  EXPECT_NEAR(UntilControl(start), 0.5 + 2 + 0.5, 0.05);
  EXPECT_TRUE(boss->GetPathTween().IsActive());
  EXPECT_EQ(targets[static_cast<std::size_t>(level->BossTarget())].influenceH, 0) << "the boss's target stays, off";
}

TEST_F(LevelTenTest, EnchodusChaseAndLeaveAndTheQuakeShakesFiveSecondsWhateverElseShook) {
  PlayToExploration();
  level->StartEnchodusChase();
  for (auto& e : level->enchodus) {
    EXPECT_EQ(e->state(), EnchodusState::chase);
    EXPECT_EQ(e->target(), &Sub()->gameObject());
    // The spot each fish aims for lies within one unit of the submarine's centre.
    EXPECT_LE(e->offset().xy().Length(), 1);
  }
  RunFor(0.45);
  EXPECT_TRUE(App::GetAudio()->IsPlaying("dt_07_suckfish01"));
  // Tilted by hand, so that the zero expected below proves the rotation was reset and was not
  // simply zero all along.
  level->enchodus[0]->transform().SetRotation(30);
  level->EndEnchodusChase();
  for (auto& e : level->enchodus) {
    EXPECT_EQ(e->state(), EnchodusState::leave);
    EXPECT_EQ(e->transform().rotation(), 0) << "set straight before it swims away";
    EXPECT_FALSE(e->facingRight());
  }

  CameraShake* shaker = Shaker();
  ASSERT_NE(shaker, nullptr);
  level->ScareColourfulFish();
  EXPECT_TRUE(shaker->isShaking());
  // The starting places are kept by index, because each fish must rise 20 units from its own.
  std::vector<Vec3> from;
  for (auto& f : level->cFish) {
    EXPECT_EQ(f->transform().rotation(), -45);
    from.push_back(f->transform().position());
  }
  RunFor(2);
  // A second shake begins 2 s into the quake. The quake's end, at about 5 s, must stop the shaking
  // even though this request was never withdrawn.
  level->gameObject().GetComponent<CameraController>()->Shake(true);  // something else shakes meanwhile
  // Reaches 5.05 s after the start, plus 0.3 s for the shaking to die down.
  RunFor(3.05 + 0.3);  // and eases out
  EXPECT_FALSE(shaker->isShaking()) << "the quake's end stops it on time";
  RunFor(5);
  for (std::size_t i = 0; i < level->cFish.size(); ++i) {
    ColourfulFish* f = level->cFish[i].get();
    EXPECT_EQ(f->transform().rotation(), 0);
    EXPECT_NEAR(f->transform().position().y, from[i].y + 20, 0.01f) << "up and away from the quake";
    EXPECT_LT(f->transform().position().y, level->waterHeight) << "still under the sea";
  }
}

TEST_F(LevelTenTest, TheChargeClearsTheWallDropsTheRocksOnArrivalAndHandsBackATenthLater) {
  PlayToExploration();
  Hainosaurus* boss = level->hainosaurus.get();
  // A fixed start to the left of the charge's goal, so that the boss has to swim to the right.
  boss->transform().SetPosition({290, -2, 0});
  const double start = Time::time;
  level->StartBossCharge();
  // The wall is gone as soon as the call returns, before any frame has run.
  EXPECT_FALSE(level->box->activeSelf());
  EXPECT_FALSE(InControl());
  RunFor(1);
  // Charging to the right it turns round rather than swim there upside down.
  EXPECT_GT(boss->transform().localScale().x, 0);
  EXPECT_LT(std::fabs(boss->transform().rotation()), 30);
  // One second has already run, so this stops at 2.45 s, just short of the arrival at 2.5 s. The
  // rocks must still be held there and be free a tenth of a second later.
  RunFor(0.5 + 2 - 0.05 - 1);
  for (auto& r : level->fallingRocks)
    EXPECT_EQ(r->GetComponent<Rigidbody2D>()->constraints(), kFreezeAll) << "not before the boss arrives";
  EXPECT_EQ(boss->CurrentAnimation(), boss->attack) << "the bite starts 0.4 s before it gets there";
  RunFor(0.1);
  for (auto& r : level->fallingRocks) EXPECT_EQ(r->GetComponent<Rigidbody2D>()->constraints(), kConstraintsNone);
  // The sum is 2.6 s, a tenth of a second after the arrival.
  EXPECT_NEAR(UntilControl(start), 0.5 + 1.6 + 0.5, 0.05);
  EXPECT_TRUE(boss->GetPathTween().IsActive());
}

TEST_F(LevelTenTest, EveryStrikeInTheBattleDropsItsStalagmitesAndTwoStrikesDropSideBySide) {
  PlayToExploration();
  // Stalactites already in the scene are counted first and taken off later.
  const std::size_t before = DroppedStones().size();
  level->CreateObstacles();
  // The second strike comes while the first may still be dropping its stones. If it replaced the
  // first instead of running beside it, the total would fall short of twice stoneNum.
  RunFor(0.1);
  level->CreateObstacles();
  // Long enough for the later strike to drop its whole series; the earlier one is 0.1 s ahead of
  // it.
  RunFor(level->stoneNum * level->stoneTime + 0.2);
  const auto stones = DroppedStones();
  ASSERT_EQ(stones.size() - before, 2u * level->stoneNum);
  for (Stalactite* s : stones) EXPECT_TRUE(s->falling());
  // With no stones to drop a strike must add none. The count may have shrunk by then as earlier
  // stones go, hence at most and not equal.
  level->stoneNum = 0;
  level->CreateObstacles();
  RunFor(0.5);
  EXPECT_LE(DroppedStones().size(), stones.size());
}

TEST_F(LevelTenTest, ABigFallingRockKnocksTheSubmarineDownOnceAndGivesControlBackASecondLater) {
  PlayToExploration();
  // The loop does not stop at a match, so if several rocks are big the last one is used.
  FallingRocks* big = nullptr;
  for (auto& r : level->fallingRocks)
    if (r->big) big = r.get();
  ASSERT_NE(big, nullptr);
  Transform& sub = Sub()->transform();
  const float y = sub.position().y;
  // The knock is tried from at or above the rock's height limit, so this precondition is checked
  // before the hit is staged.
  ASSERT_GE(y, FallingRocks::kKnockLimitY);
  big->Drop();
  // A collision made by hand, with only the two fields that name the submarine filled in.
  Collision2D hit;
  hit.gameObject = &Sub()->gameObject();
  hit.transform = &sub;
  big->OnCollisionEnter2D(hit);
  EXPECT_FALSE(InControl());
  RunFor(0.55);
  EXPECT_NEAR(sub.position().y, y - 1, 0.3f);
  // Counts from the hit, not from now: the 0.55 s already run are taken off the clock, so the
  // expected second covers the whole loss of control.
  EXPECT_NEAR(UntilControl(Time::time - 0.55), 1, 0.05);
}

TEST_F(LevelTenTest, ATapGoesToTheFirstInkFishWithinReachEvenWhenThatOneIgnoresIt) {
  PlayToExploration();
  Inkfish* first = level->inkfish[0].get();
  Inkfish* second = level->inkfish[1].get();
  // Only the second fish is made to cling; the first stays unattached and therefore deaf to taps.
  second->OnTriggerEnter2D(*Sub()->GetComponent<Collider2D>());
  ASSERT_GE(RunUntil([&] { return second->attached(); }, 20 * 60), 0);
  // Switches the taps on directly, so no rockfall has to be played.
  level->ifp->EnableTaps();
  // Half a unit apart, one tap reaches both fish, and the first in the list is asked first.
  first->transform().SetPosition(second->transform().position() + Vec3{0.5f, 0, 0});
  Tap(ScreenOfWorld(&second->gameObject()));
  Frames(2);
  EXPECT_FALSE(first->shaking()) << "it clings to nothing: it ignores taps";
  EXPECT_FALSE(second->shaking()) << "the second is never tried";
  // With the first far out of reach, the same tap now gets to the second, which shows that it was
  // able to react all along.
  first->transform().SetPosition({-100, 0, 0});
  Tap(ScreenOfWorld(&second->gameObject()));
  Frames(2);
  EXPECT_TRUE(second->shaking());
}

TEST_F(LevelTenTest, AChasingEnchodusTurnsOnlyEveryHalfSecondAndByATenth) {
  PlayToExploration();
  Enchodus* fish = level->enchodus[0].get();
  // The submarine is 8 to the right and 6 up, about 37° from level before the offset is added. A
  // tenth of that is about 3.7°, a tenth of the remaining 33° about 3.3°, so two turns end near
  // 7°.
  fish->transform().SetPosition(Sub()->transform().position() + Vec3{-8, -6, 0});
  fish->transform().SetRotation(0);
  fish->Chase();
  int turns = 0;
  float last = fish->transform().rotation();
  // Just over a second at 60 frames a second: enough for the turns at 0.5 s and 1 s, too short for
  // a third.
  for (int i = 0; i < 62; ++i) {
    Frames(1);
    // An exact comparison works because the heading is left untouched between turns.
    if (fish->transform().rotation() != last) ++turns;
    last = fish->transform().rotation();
  }
  EXPECT_EQ(turns, 2) << "at 0.5 s and 1 s";
  // A tenth of the way from its heading towards the aim each time: wide arcs, not a snap onto it.
  const Vec3 aim = fish->target()->transform().position() + fish->offset() - fish->transform().position();
  EXPECT_GT(std::fabs(last), 1);
  EXPECT_LT(std::fabs(last), std::fabs(std::atan2(aim.y, aim.x) * kRadToDeg) - 5);
}

// The Hainosaurus's answer to a volley, by its state, on the real level's battle.
struct Volley {
  BossState before;
  bool struck;
  BossState after;
  // Measured straight after the call, before a frame runs. A struck volley on patrol therefore
  // shows 0 here: the health goes down in the next frame.
  int healthLost;
};

TEST_F(LevelTenTest, TheHainosaurusAnswersEachVolleyByItsState) {
  PlayToExploration();
  game->SetStage(LevelStage::EnterPursuit);
  ASSERT_GE(RunUntilStage(LevelStage::Pursuit, 6 * 60), 0);
  Hainosaurus* boss = level->hainosaurus.get();
  boss->OnHit(true);
  EXPECT_TRUE(boss->catchingUp) << "in the pursuit a hit makes it catch up";
  // Still full, since a hit in the pursuit costs no health.
  EXPECT_EQ(boss->healthPoint, 7);

  boss->transform().SetPosition(boss->battlePos + Vec3{-10, 0, 0});  // straight there, past the route
  game->SetStage(LevelStage::EnterBattle);
  ASSERT_GE(RunUntilStage(LevelStage::Battle, 6 * 60), 0);
  // The battle opens with other states, so the test waits until the boss is on patrol and shows
  // its swim.
  ASSERT_GE(RunUntil([&] { return boss->state == BossState::move && boss->Showing() == boss->swim; }, 30 * 60), 0);
  // Far longer than the test runs, so that the boss's own timed attack does not change the states
  // being checked.
  boss->attackTime = 1000;
  // Only a boss on patrol changes state: a hit leads to hit, a miss to rush. In the other four
  // states a volley leaves it as it was.
  const std::vector<Volley> table = {
      {BossState::move, true, BossState::hit, 0},      {BossState::move, false, BossState::rush, 0},
      {BossState::rush, true, BossState::rush, 0},     {BossState::counter, true, BossState::counter, 0},
      {BossState::goback, true, BossState::goback, 0}, {BossState::defeat, true, BossState::defeat, 0},
  };
  for (const Volley& v : table) {
    SCOPED_TRACE(static_cast<int>(v.before));
    // The state is forced for each row and no frame runs within the loop, so one row cannot affect
    // the next.
    boss->state = v.before;
    const int health = boss->healthPoint;
    boss->OnHit(v.struck);
    EXPECT_EQ(boss->state, v.after);
    EXPECT_EQ(health - boss->healthPoint, v.healthLost);
  }
  // A struck volley on patrol costs one health and is answered with bubbles and a hit cry.
  boss->state = BossState::move;
  boss->OnHit(true);
  Frames(1);
  EXPECT_EQ(boss->state, BossState::counter);
  EXPECT_EQ(boss->healthPoint, 6);
  const std::string cry = boss->GetComponent<AudioSource>() && boss->GetComponent<AudioSource>()->clip()
                              ? boss->GetComponent<AudioSource>()->clip()->name
                              : "";
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // clip's name begins with the prefix and accepts any numbered variant.
  EXPECT_EQ(cry.rfind("vo_nuo_hit0", 0), 0u) << cry;
  // The last one: the defeat.
  ASSERT_GE(RunUntil([&] { return boss->state == BossState::move; }, 10 * 60), 0);
  // The counter-attack has to pass first, because a volley counts only on patrol. With one health
  // left, the next hit takes it to 0 and leads to defeat instead of counter.
  boss->healthPoint = 1;
  boss->OnHit(true);
  Frames(1);
  EXPECT_EQ(boss->state, BossState::defeat);
  EXPECT_EQ(boss->healthPoint, 0);
}

}  // namespace
