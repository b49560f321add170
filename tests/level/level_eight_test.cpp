// Level eight's script on the real level: the opening, the launch, the coral drop, the stone pillar,
// the pipe fish and the battle's stalagmites keep their timings and order, each cut-scene hands
// control back with Exploration, the Nothosaur battles on the sea core, and the reef's props stand in
// the scene and act there.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "environment/colourful_fish.hpp"
#include "environment/falling_rocks.hpp"
#include "environment/long_coral.hpp"
#include "environment/reef_creatures.hpp"
#include "environment/sea_ornaments.hpp"
#include "environment/sea_stone.hpp"
#include "environment/stalactite.hpp"
#include "level/level_eight.hpp"
#include "level/zone_controller.hpp"
#include "sea_level_script_fixture.hpp"
#include "vehicles/arm.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/submarine.hpp"

using namespace engine;
using namespace dino;

namespace {

// Binds the shared sea-level fixture to LevelEight and its scene "level8". The RunUntil helpers
// give a negative value when the awaited thing did not happen, hence the ASSERT_GE(..., 0) around
// them; otherwise the stage and control waits give a time that can be compared with Time::time.
class LevelEightTest : public testing_support::SeaLevelScriptTest<LevelEight> {
protected:
  void OpenLevel() { Base::OpenLevel("level8"); }
  double PlayToExploration() { return Base::PlayToExploration("level8"); }
  FollowCamera* Follow() const { return game->GetCamera()->GetCamera(); }
  // Refers to the entry in the camera's own list, so call it again after a change of targets
  // instead of keeping the result.
  const CameraTarget& Target(int i) const { return Follow()->targets[static_cast<std::size_t>(i)]; }
  int SubTarget() const { return game->GetCamera()->TargetIndex(&Sub()->gameObject()); }
  std::vector<Stalactite*> DroppedStones() const { return FindObjectsOfType<Stalactite>(); }
  /// Puts the submarine at a point, at rest.
  void PlaceSub(Vec3 at) {
    auto* b = Sub()->GetComponent<Rigidbody2D>();
    // A failed ASSERT leaves only this helper, not the test that called it, and needs a function
    // returning void.
    ASSERT_NE(b, nullptr);
    // The body is moved and its velocity cleared together; with the old velocity the submarine
    // would drift off the spot at once.
    b->SetPosition(at.xy());
    b->SetVelocity({0, 0});
  }
};

TEST_F(LevelEightTest, FiveCheckpointsEachHaveTheirOperationByNameAndTheBossNinePathPoints) {
  OpenLevel();
  Log::SetEnabled(true);  // the release model turned it off at start-up; the binding comes after
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(), (std::vector<std::string>{"Zone", "StonePillar", "PipeFish", "Pursuit", "Battle"}));
  // A checkpoint name without an operation of its own would leave an empty callback here.
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level8'"));
  ASSERT_NE(level->nothosaur.get(), nullptr);
  ASSERT_NE(level->sturgeon.get(), nullptr);
  // Nine points serve three paths of three: later tests find pathIndex at 3 after the opening, 6
  // after the coral drop and 9 after the pillar.
  EXPECT_EQ(level->nothosaur->paths.size(), 9u);
  EXPECT_EQ(level->GetMusicName(), "anm_08_monitor");
  ASSERT_NE(level->dropCoral.get(), nullptr);
  ASSERT_NE(level->stonePillar.get(), nullptr);
  EXPECT_EQ(level->pipes.size(), 2u);
  // Every prop of the reef stands in the scene.
  EXPECT_FALSE(FindObjectsOfType<LongCoral>().empty());
  EXPECT_FALSE(FindObjectsOfType<FallingRocks>().empty());
  EXPECT_FALSE(FindObjectsOfType<RockGroup>().empty());
  EXPECT_FALSE(FindObjectsOfType<Stone>().empty()) << "the group made its stone";
  EXPECT_FALSE(FindObjectsOfType<ColourfulFish>().empty());
  EXPECT_FALSE(FindObjectsOfType<Crocodile>().empty());
  EXPECT_FALSE(FindObjectsOfType<Eyeball>().empty());
  EXPECT_FALSE(FindObjectsOfType<Pearl>().empty());
  EXPECT_FALSE(FindObjectsOfType<Shipwrecks>().empty());
  EXPECT_FALSE(FindObjectsOfType<SpecialBoat>().empty());
  EXPECT_FALSE(FindObjectsOfType<BubbleRotation>().empty());
  EXPECT_FALSE(FindObjectsOfType<Arch>().empty());
  EXPECT_FALSE(FindObjectsOfType<Arm>().empty()) << "on the submarine";
}

TEST_F(LevelEightTest, TheOpeningWaitsInOutTimePlusOnePointSixAndTheSturgeonStaysAstonishedUntilItEscapes) {
  OpenLevel();
  const double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Nothosaur* boss = level->nothosaur.get();
  Sturgeon* prey = level->sturgeon.get();
  const float bossX = boss->transform().position().x;
  // Runs up to a moment counted from Title, not for a length of time, so rounding to frames does
  // not add up over the checks. With 4.2 s gone, at(5) runs for 0.8 s. The moments must therefore
  // be given in rising order.
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };
  at(level->inOutTime - 0.2);
  EXPECT_EQ(boss->CurrentAnimation(), boss->swim);
  at(level->inOutTime + 0.1);
  EXPECT_NEAR(boss->transform().position().x - bossX, level->moveDistance, 0.15f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell) << "it yells once it has arrived";
  // A tenth of a second before the escape at inOutTime + 1.6; the check at 1.7 lies as far behind
  // it.
  at(level->inOutTime + 1.5);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->astonish) << "astonished all along";
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell2) << "the second roar loops after the first";
  // No path may be running yet: the boss waits out its roars before it swims on.
  EXPECT_FALSE(boss->GetPathTween().IsActive());
  at(level->inOutTime + 1.7);
  EXPECT_TRUE(boss->GetPathTween().IsActive()) << "then it swims its first path";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->escape);
  EXPECT_GT(prey->transform().localScale().x, 0) << "facing right";
  // From the sturgeon to its spot. atan2 turns this into the angle it should have, so a way of (3,
  // 3) would mean 45 degrees.
  const Vec2 toward = (level->preyPos - prey->transform().position()).xy();
  EXPECT_NEAR(prey->transform().rotation(), std::atan2(toward.y, toward.x) * kRadToDeg, 2) << "pointing at its spot";
  // The sturgeon sets off at 1.6 and needs 6 s; the last tenth is slack.
  at(level->inOutTime + 1.6 + 6.1);
  EXPECT_NEAR(Vec3::Distance(prey->transform().position(), level->preyPos), 0, 0.05f);
  EXPECT_LT(prey->transform().localScale().x, 0) << "arrived, it faces left";
  // The tilt of the swim has to be taken back on arrival, or the sturgeon would idle at a slant.
  EXPECT_NEAR(prey->transform().rotation(), 0, 1e-3f);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle);
  at(level->inOutTime + 1.6 + level->kOpeningBossPath + 0.1);
  EXPECT_LT(boss->transform().localScale().x, 0) << "at the end of its path it faces left";
  EXPECT_EQ(boss->pathIndex, 3);
}

TEST_F(LevelEightTest, TheLaunchHandsTheSubmarineOverAfterTheClipTheDiveAndHalfASecond) {
  const double handOver = LaunchHandOverSeconds("level8");
  ASSERT_GE(handOver, 0);
  // The wait is compared with the level's own sum, so a launcher clip of another length does not
  // break the test.
  EXPECT_NEAR(handOver, level->StartGameWait(), 0.05);
  // Without the clip the sum would be just startTime + 0.5, and a clip whose length was not found
  // would go unnoticed above.
  EXPECT_GT(level->StartGameWait(), level->startTime + 0.5f) << "the launcher's clip counts";
  EXPECT_TRUE(InControl());
}

TEST_F(LevelEightTest, TheCoralDropFramesTheBossTipsTheCoralFrightensTheSturgeonAndGivesControlBackAfterEightSeconds) {
  ASSERT_GE(PlayToExploration(), 0);
  Nothosaur* boss = level->nothosaur.get();
  Sturgeon* prey = level->sturgeon.get();
  // The boss has to be at rest first: its x is taken below as the origin of a move of -10, and a
  // path still running would shift it.
  ASSERT_GE(RunUntil([&] { return !boss->GetPathTween().IsPlaying(); }, 12 * 60), 0) << "still on its first path";
  const int sub = SubTarget();
  const int target0 = game->GetCamera()->TargetIndex("CamTarget0");
  // The indices are fixed here because the cut-scene moves the camera's pull from one target to
  // the other, and the checks below read both entries.
  ASSERT_EQ(sub, 2) << "two targets of the scene's own come first";
  ASSERT_EQ(target0, 0);
  const float bossX = boss->transform().position().x;
  level->StartCoralDrop();
  const double start = Time::time;
  EXPECT_FALSE(InControl());
  // The camera lets go of the submarine and follows CamTarget0, moved by the offset. All of this
  // has to be put back at the end, or the player would steer a submarine the camera ignores.
  EXPECT_EQ(Target(sub).influenceH, 0);
  EXPECT_EQ(Target(target0).influenceH, 1);
  EXPECT_EQ(Follow()->offsetX, -2);
  EXPECT_EQ(Follow()->offsetY, 4);
  EXPECT_EQ(PlayingOn(boss->gameObject()), "huan_swim");
  // Just past the first two steps of 2 s each, in which the boss swims its 10 units and the coral
  // tips to 30 degrees.
  RunFor(4.1);
  EXPECT_NEAR(boss->transform().position().x - bossX, -10, 0.1f);
  EXPECT_GT(boss->transform().localScale().x, 0) << "turned round";
  EXPECT_NEAR(level->dropCoral->transform().rotation(), 30, 0.5f);
  RunFor(0.5);  // the boss's tilt of half a second
  EXPECT_NEAR(boss->transform().rotation(), -30, 0.5f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_EQ(PlayingOn(boss->gameObject()), "vo_huan_roar");
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);
  const std::string cry = PlayingOn(prey->gameObject());
  // The cry is one of several numbered clips, so only the start of the name is compared: rfind
  // with position 0 finds the text nowhere but at the beginning.
  EXPECT_EQ(cry.rfind("vo_xun_roar0", 0), 0u) << cry;
  // From the boss to the sturgeon, the reverse of looking at the boss.
  const Vec2 away = (prey->transform().position() - boss->transform().position()).xy();
  EXPECT_NEAR(prey->transform().rotation(), std::atan2(away.y, away.x) * kRadToDeg, 2) << "it points away from the boss";
  // 4.1 + 0.5 + 2.6 = 7.2 s since the start, which is beyond the first three steps of 2 + 2 + 3 =
  // 7 s.
  RunFor(2.6);  // step four
  EXPECT_NEAR(prey->transform().rotation(), 0, 1e-3f);
  EXPECT_GT(prey->transform().localScale().x, 0);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->escape);
  const double back = RunUntilInControl(3 * 60);
  ASSERT_GE(back, 0);
  // The four steps add up to 8 s; the tilt and the cry happen within them and add nothing.
  EXPECT_NEAR(back - start, 2 + 2 + 3 + 1, 0.1);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_EQ(Target(target0).influenceH, 0);
  EXPECT_EQ(Follow()->offsetX, 0);
  EXPECT_EQ(Follow()->offsetY, 0);
  EXPECT_EQ(Target(sub).influenceH, 1);
  EXPECT_NEAR(boss->transform().rotation(), 0, 0.5f);
  EXPECT_EQ(boss->pathIndex, 6) << "its second path";
  EXPECT_TRUE(boss->GetPathTween().IsPlaying());
  RunFor(2);
  // The run has started but need not be over: 5 units beyond the old spot are enough to show that
  // it left.
  EXPECT_GT(prey->transform().position().x, level->preyPos.x + 5) << "off to its pursuit place";
}

TEST_F(LevelEightTest, TheTailTopplesThePillarTheLongPathIsHeldAndThePipeFishLiftTheHoldAndLeave) {
  ASSERT_GE(PlayToExploration(), 0);
  Nothosaur* boss = level->nothosaur.get();
  StonePillar* pillar = level->stonePillar.get();
  const int targets = Follow()->targetCount();
  boss->pathIndex = 6;  // the coral's path is behind it
  level->StartStonePillar();
  const double start = Time::time;
  EXPECT_FALSE(InControl());
  // The boss is appended as a new camera target, which gives it index 3 behind the three that were
  // there.
  ASSERT_EQ(Follow()->targetCount(), targets + 1);
  EXPECT_EQ(Target(3).target.get(), &boss->gameObject()) << "the boss becomes target 3";
  EXPECT_EQ(Target(3).influenceH, 1);
  // 0.7 s is just past the 0.6 s before the tail swings, and 1.1 s just past the blow at 0.6 +
  // 0.4. The pillar must stand at the first and be on its way at the second.
  RunFor(0.7);
  EXPECT_EQ(boss->CurrentAnimation(), boss->tail);
  EXPECT_EQ(PlayingOn(boss->gameObject()), "huan_tail");
  EXPECT_FALSE(pillar->toppling());
  RunFor(0.4);
  EXPECT_TRUE(pillar->toppling() || pillar->broken()) << "the tail's blow comes 1 s in";
  const double back = RunUntilInControl(3 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 0.6 + 0.4 + 1, 0.1);
  // The entry is kept with zero influence, so the indices of the other targets stay as they were.
  EXPECT_EQ(Target(3).influenceH, 0) << "the boss stays a target, without pull";
  EXPECT_EQ(boss->pathIndex, 9);
  EXPECT_TRUE(boss->pathHold);
  // The pillar goes on falling after control has been given back, so its end is awaited
  // separately.
  ASSERT_GE(RunUntil([&] { return pillar->broken(); }, 10 * 60), 0) << "the pillar never met the sea floor";

  // The long path stopped somewhere on the way goes on once the pipe fish leave.
  boss->GetPathTween().Pause();
  // Handles are copied before the release, because the schools destroy themselves once they have
  // left and the wait below has to see that.
  std::vector<Handle<PipeFish>> schools(level->pipes.begin(), level->pipes.end());
  level->ReleasePipeFish();
  EXPECT_FALSE(boss->pathHold);
  EXPECT_TRUE(boss->GetPathTween().IsPlaying());
  for (auto& s : schools) EXPECT_TRUE(s->leaving());
  ASSERT_GE(RunUntil([&] { return !schools[0] && !schools[1]; }, 40 * 60), 0) << "the schools never left";
}

TEST_F(LevelEightTest, ThePursuitBeginsWithTheSecondRoarAndTheSturgeonsSwimAndTheBattleFollows) {
  ASSERT_GE(PlayToExploration(), 0);
  // The zone is switched off so that no checkpoint starts its operation while the test calls the
  // level's steps itself.
  level->zone->gameObject().SetActive(false);
  Nothosaur* boss = level->nothosaur.get();
  level->BeginPursuit();
  EXPECT_EQ(game->GetStage(), LevelStage::EnterPursuit);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell2);
  EXPECT_EQ(PlayingOn(boss->gameObject()), "vo_huan_shout");
  EXPECT_EQ(PlayingOn(level->sturgeon->gameObject()), "xun_swim");
  ASSERT_GE(RunUntilStage(LevelStage::Pursuit, 6 * 60), 0);
  level->BeginBattle();
  EXPECT_EQ(game->GetStage(), LevelStage::EnterBattle);
}

// The drop itself is the sea levels' shared one (level seven's tests walk it); here, that a strike
// drops this level's stones in this level's rectangle.
TEST_F(LevelEightTest, AStrikeDropsTheLevelsStalagmitesOverTheBattle) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  level->CreateObstacles();
  // The stones come one every stoneTime, so stoneNum of them need the product of the two.
  RunFor(level->stoneTime * static_cast<float>(level->stoneNum));
  auto stones = DroppedStones();
  ASSERT_EQ(static_cast<int>(stones.size()), level->stoneNum);
  for (Stalactite* s : stones) EXPECT_TRUE(s->transform().position().x >= level->leftDown.x && s->falling());
}

TEST_F(LevelEightTest, TheNothosaursVolleysByState) {
  ASSERT_GE(PlayToExploration(), 0);
  // Both calls belong to the shared fixture: the first has to bring the boss into its battle
  // before the volleys can be checked state by state.
  StartSeaBattle(level->nothosaur.get());
  ExpectVolleysByState(level->nothosaur.get());
}

TEST_F(LevelEightTest, TheLongCoralWrapsArmByArmAndLetsGoAfterOneTapMoreThanItHasArms) {
  ASSERT_GE(PlayToExploration(), 0);
  level->zone->gameObject().SetActive(false);
  LongCoral* coral = FindObjectsOfType<LongCoral>().front();
  const std::size_t arms = coral->points.size();
  // With fewer than two arms there would be no arm after which the submarine is still held, and
  // that half of the loop below would go untested.
  ASSERT_GE(arms, 2u);
  std::vector<Vec3> home;
  // The arms' resting places are taken before the catch; wrapped and freed are both judged by the
  // distance from them.
  for (auto& p : coral->points) home.push_back(p->transform().position());
  PlaceSub(coral->transform().position() + Vec3{0.3f, 0.5f, 0});
  ASSERT_GE(RunUntil([&] { return coral->caught(); }, 60), 0) << "it never caught the submarine";
  EXPECT_FALSE(InControl());
  // One second for each arm and a little more: four arms would be given 4.1 s.
  RunFor(static_cast<double>(arms) + 0.1);
  EXPECT_EQ(coral->GetComponent<TapRecognizer>()->message, LongCoral::kTapMessage) << "taps reach it once it holds";
  for (std::size_t k = 0; k < arms; ++k)
    EXPECT_GT(Vec3::Distance(coral->points[k]->transform().position(), home[k]), 0.5f) << "arm " << k << " wrapped";

  // Straining: the effects come and go with the finger; the hum returns at full volume.
  coral->SetStruggle(true);
  EXPECT_TRUE(coral->ps->isEmitting());
  MgrAudio* audio = App::GetAudio();
  ASSERT_NE(audio->GetSource(LongCoral::kHum), nullptr);
  coral->SetStruggle(false);
  EXPECT_FALSE(coral->ps->isEmitting());
  // Half a second into the hum's fade-out, so the next strain has to stop a fade that is still
  // running.
  RunFor(0.5);
  coral->SetStruggle(true);
  // Now 1.3 s after the release. A fade left running would have brought the hum to 0 by then, so
  // full volume shows that it was stopped and not just overridden for a moment.
  RunFor(0.8);
  EXPECT_FLOAT_EQ(audio->GetSource(LongCoral::kHum)->volume, 1) << "the fade was stopped";

  // The first tap is counted but frees no arm; from the second on, each tap frees the next one.
  // Four arms therefore take five taps.
  coral->OnCoralTap();
  RunFor(0.6);
  EXPECT_GT(Vec3::Distance(coral->points[0]->transform().position(), home[0]), 0.5f) << "one tap frees none";
  EXPECT_EQ(coral->tapCount(), 1);
  for (std::size_t k = 0; k < arms; ++k) {
    coral->OnCoralTap();
    EXPECT_TRUE(coral->busy());
    const int counted = coral->tapCount();
    coral->OnCoralTap();  // lost while the arm goes back
    EXPECT_EQ(coral->tapCount(), counted);
    // Long enough for the arm to get back; until then the coral is busy and would lose the next
    // tap of the loop.
    RunFor(0.6);
    EXPECT_NEAR(Vec3::Distance(coral->points[k]->transform().position(), home[k]), 0, 0.05f) << "arm " << k;
    // Control stays away until the last arm is home. After that one nothing is checked here, as
    // the release is awaited below.
    if (k + 1 < arms) {
      EXPECT_FALSE(InControl());
    }
  }
  // The last arm frees the submarine, with the finger still down: the strain's effects end, the
  // hum too.
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_FALSE(coral->ps->isEmitting());
  RunFor(1.1);
  EXPECT_FLOAT_EQ(audio->GetSource(LongCoral::kHum)->volume, 0);
  // With the message emptied, further taps no longer reach the coral.
  EXPECT_TRUE(coral->GetComponent<TapRecognizer>()->message.empty());
  ASSERT_GE(RunUntilInControl(60), 0);
  // Right on the coral again, where it would catch a second time if it could.
  PlaceSub(coral->transform().position());
  RunFor(0.5);
  EXPECT_TRUE(InControl()) << "it catches once";
}

TEST_F(LevelEightTest, LiftingTheNothosaursHoldResumesAPausedPathButRunsNoFinishedOneAgain) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  Nothosaur* boss = level->nothosaur.get();
  struct Case {
    const char* what;
    bool paused, finished, hold;
    bool playingAfter;
  };
  // The path plays afterwards exactly when it is not held and has not finished. The third row
  // makes sure that lifting the hold does no harm to a path that was never paused.
  for (const Case& c : {Case{"paused, lifted", true, false, false, true}, Case{"paused, held", true, false, true, false},
                        Case{"running, lifted", false, false, false, true}, Case{"finished, lifted", false, true, false, false}}) {
    boss->pathIndex = 0;
    boss->MoveAlongPath(5, false, "");
    if (c.paused) boss->GetPathTween().Pause();
    if (c.finished) boss->GetPathTween().Complete();
    // Read after the path was started or completed, so any change from here on could only come
    // from SetPathHold. Lifting the hold may resume the path in progress but must not begin the
    // next one.
    const int index = boss->pathIndex;
    boss->SetPathHold(c.hold);
    EXPECT_EQ(boss->pathHold, c.hold) << c.what;
    EXPECT_EQ(boss->GetPathTween().IsPlaying(), c.playingAfter) << c.what;
    EXPECT_EQ(boss->pathIndex, index) << c.what << ": no path is taken up by it";
    // Ended by hand, so that the tween does not go on moving the boss into the next row.
    boss->GetPathTween().Kill();
  }
}

TEST_F(LevelEightTest, TheSturgeonsCryTremblesAfterwardsOnlyWhenAFollowUpIsAsked) {
  OpenLevel();
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  Sturgeon* prey = level->sturgeon.get();
  level->zone->gameObject().SetActive(false);
  for (bool followUp : {false, true}) {
    // Idle is set afresh for both cases, so that the animation found at the end can only come from
    // this cry.
    prey->SetAnimation(prey->idle, true);
    prey->Cry(followUp);
    const std::string cry = PlayingOn(prey->gameObject());
    EXPECT_EQ(cry.rfind("vo_xun_roar0", 0), 0u) << cry;
    EXPECT_FLOAT_EQ(prey->GetComponent<AudioSource>()->volume, 0.8f);
    EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle) << "nothing until the cry has played";
    // The follow-up hangs on the end of the sound, so the test waits for the clip to stop instead
    // of for a fixed time.
    ASSERT_GE(RunUntil([&] { return PlayingOn(prey->gameObject()).empty(); }, 5 * 60), 0);
    // Two frames let the sturgeon notice that the clip has ended.
    Frames(2);
    EXPECT_EQ(prey->skeleton->CurrentAnimationName(), followUp ? prey->quake : prey->idle) << followUp;
  }
}

// A coral of more arms than its four clips takes the clips in turn.
TEST(LongCoralClips, AnArmPastTheFourthTakesTheClipsInTurn) {
  const std::vector<std::string> four{"a", "b", "c", "d"};
  EXPECT_EQ(LongCoral::ClipFor(four, 0), "a");
  EXPECT_EQ(LongCoral::ClipFor(four, 3), "d");
  EXPECT_EQ(LongCoral::ClipFor(four, 4), "a");
  // The clip index is the remainder by the number of clips: 6 of 4 leaves 2, which is "c".
  EXPECT_EQ(LongCoral::ClipFor(four, 6), "c");
  // With no clips there is no remainder to take, so the answer is an empty name.
  EXPECT_EQ(LongCoral::ClipFor({}, 2), "");
}

TEST_F(LevelEightTest, RocksAndStonesOverTheRouteFallOnTheSubmarine) {
  ASSERT_GE(PlayToExploration(), 0);
  level->zone->gameObject().SetActive(false);
  // The big rock bursts on the submarine and knocks it down for a second.
  FallingRocks* big = nullptr;
  for (FallingRocks* r : FindObjectsOfType<FallingRocks>())
    if (r->big) big = r;
  ASSERT_NE(big, nullptr);
  // The rock destroys itself some time after it bursts, so it is watched through a handle from
  // here on.
  Handle<FallingRocks> bigRock(big);
  const Vec3 under = big->transform().position() + Vec3{0, -4, 0};
  // Four units straight below: near enough to set the rock off and squarely in its way.
  PlaceSub(under);
  ASSERT_GE(RunUntil([&] { return bigRock->falling(); }, 30), 0) << "passing under it drops it";
  ASSERT_GE(RunUntil([&] { return !InControl(); }, 3 * 60), 0) << "it never struck the submarine";
  // Taken at the moment of the strike, when control is lost, so the later difference is the knock
  // and not an earlier drift.
  const float y = Sub()->transform().position().y;
  RunFor(0.6);
  EXPECT_LT(Sub()->transform().position().y, y - 0.6f) << "knocked down";
  ASSERT_GE(RunUntilInControl(90), 0);
  // The burst rock stays for a while before it is removed; 9 s are more than that takes.
  RunFor(9);
  EXPECT_FALSE(bigRock) << "gone after it burst";

  // The stone let go by its group shatters where it lands.
  RockGroup* group = FindObjectsOfType<RockGroup>().front();
  Handle<Stone> stone(group->held()->GetComponent<Stone>());
  ASSERT_TRUE(stone);
  PlaceSub(group->transform().position() + Vec3{0, -5, 0});
  // The handle is tested first in each frame, since broken() cannot be asked of a stone that has
  // already gone.
  ASSERT_GE(RunUntil([&] { return stone && stone->broken(); }, 6 * 60), 0) << "the stone never broke";
  RunFor(2);
  EXPECT_FALSE(stone) << "gone after its break";
}

}  // namespace
