/*
 * Checks how the boss, the prey and the supporter move and animate as the level's stages change,
 * and how a slow-down works on the boss. Stages are set on one creature at a time, so the game's
 * own stage stays put and the others do not react. Expected places come from the game controller's
 * pursuit speed and transition time, with a few extra frames for a move to finish. Where timing
 * matters, a check just before the moment is paired with one just after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "dinosaurs/slow_down_buff.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

using CreaturesTest = dino_test::FirstLevelTest;

TEST_F(CreaturesTest, BossStagesMoveItOnThenChaseThenStopForTheBattle) {
  Open();
  Frames(1);
  EXPECT_EQ(boss->restAnimation, boss->idle);
  EXPECT_EQ(boss->supporter.get(), supporter);
  Collider2D* body = boss->bodyCollider.get();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->enabled());
  const float x0 = boss->transform().position().x;
  boss->SetStage(LevelStage::EnterPursuit);
  EXPECT_TRUE(body->enabled());
  // The gap to the prey is measured when EnterPursuit begins, from where both stand at that time.
  EXPECT_FLOAT_EQ(boss->preyGap, prey->transform().position().x - x0);
  // The two extra frames cover the rounding down of the cast and the last step of the move.
  Frames(static_cast<int>(game->transitionTime * 60) + 2);
  EXPECT_NEAR(boss->transform().position().x, x0 + game->pursuitSpeed * game->transitionTime, 0.01f);
  boss->SetStage(LevelStage::Pursuit);
  const float x1 = boss->transform().position().x;
  Frames(60);
  EXPECT_NEAR(boss->transform().position().x, x1 + game->pursuitSpeed, 0.05f);
  boss->SetStage(LevelStage::EnterBattle);
  EXPECT_FALSE(boss->inPursuit);
  EXPECT_EQ(boss->state, BossState::none);  // no handler runs before Battle
  boss->SetStage(LevelStage::Battle);
  EXPECT_EQ(boss->state, BossState::rush);
  EXPECT_EQ(boss->CurrentAnimation(), boss->walk);
}

TEST_F(CreaturesTest, ThePreyRunsAheadHidesWithinTwentyUnitsAndComesBack) {
  Open();
  Frames(1);
  prey->SetStage(LevelStage::EnterPursuit);
  Frames(static_cast<int>(game->transitionTime * 60) + 2);
  // The prey first goes to pursuitPos moved on by the distance the chase covers during the
  // transition.
  const Vec3 start = prey->pursuitPos + Vec3{game->pursuitSpeed * game->transitionTime, 0, 0};
  EXPECT_NEAR(prey->transform().position().x, start.x, 0.01f);
  prey->SetStage(LevelStage::Pursuit);
  EXPECT_TRUE(prey->fleeing);
  ASSERT_TRUE(StepUntil([&] { return !prey->fleeing; }, 60 * 60));
  // It stopped running on its own once within 20 units, and slips into its hiding place.
  EXPECT_LT(prey->hidePos.x - prey->transform().position().x, 20);
  // The lower bound shows that it stopped just after crossing the 20 unit line and did not run on
  // towards the hiding place.
  EXPECT_GT(prey->hidePos.x - prey->transform().position().x, 19.5f);
  Frames(125);
  EXPECT_NEAR(prey->transform().position().x, prey->hidePos.x, 0.01f);
  EXPECT_LT(prey->transform().localScale().x, 0);  // faces left, towards the battle
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);

  int called = 0;
  // The way back is run at 12 units a second, so the distance gives the time; 24 units would take
  // 2 seconds. The callback must still be silent five frames before that and have come once five
  // frames after.
  const float seconds = Vec3::Distance(prey->transform().position(), prey->pursuitPos) / 12;
  prey->ReturnToPursuit([&] { ++called; });
  EXPECT_GT(prey->transform().localScale().x, 0);
  Frames(static_cast<int>(seconds * 60) - 5);
  EXPECT_EQ(called, 0);
  Frames(10);
  EXPECT_EQ(called, 1);
  EXPECT_NEAR(prey->transform().position().x, prey->pursuitPos.x, 0.01f);
  prey->ReturnToPursuit(nullptr);  // no callback: moves and ends quietly
  Frames(5);
}

TEST_F(CreaturesTest, AtEndBattleThePreyRunsTwentyUnitsHome) {
  Open();
  Frames(1);
  const float x = prey->transform().position().x;
  prey->SetStage(LevelStage::EndBattle);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->run);
  Frames(static_cast<int>(game->transitionTime * 60) + 2);
  EXPECT_NEAR(prey->transform().position().x, x - 20, 0.01f);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->victory);
}

TEST_F(CreaturesTest, TheSupporterRunsInFrom52UnitsLeftAfterItsYell) {
  Open();
  Frames(1);
  EXPECT_FALSE(supporter->gameObject().activeSelf());  // isShow false
  // Aims at where the vehicle will be when the transition ends, lowered by runInDrop so the
  // supporter runs on its own ground line.
  const Vec3 target =
      game->GetVehiclePosition() + Vec3{game->pursuitSpeed * game->transitionTime, -supporter->runInDrop, 0};
  supporter->SetStage(LevelStage::EnterPursuit);
  EXPECT_NEAR(supporter->transform().position().x, target.x - 52, 0.01f);
  EXPECT_NEAR(supporter->transform().position().y, target.y, 0.01f);
  EXPECT_FALSE(supporter->gameObject().activeSelf());
  AudioSource* yell = App::GetAudio()->FindSource("vo_sand_yell");
  ASSERT_NE(yell, nullptr);
  // Read from the loaded clip, so the test follows if the sound gets longer or shorter.
  const float wait = yell->clipLength();
  ASSERT_GT(wait, 0);
  // Three frames before the yell ends it is still hidden; six frames later it must be visible and
  // running.
  Frames(static_cast<int>(wait * 60) - 3);
  EXPECT_FALSE(supporter->gameObject().activeSelf());
  Frames(6);
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->run);
  // What is left of the transition after the yell is all the time it has for the run, from 52 left
  // of the target to 4 right of it.
  Frames(static_cast<int>((game->transitionTime - wait) * 60) + 3);
  EXPECT_NEAR(supporter->transform().position().x, target.x + 4, 0.05f);

  supporter->SetStage(LevelStage::Pursuit);
  EXPECT_TRUE(supporter->running);
  supporter->SetStage(LevelStage::EnterBattle);
  EXPECT_FALSE(supporter->running);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle);
  supporter->SetStage(LevelStage::EndBattle);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->yell);
}

TEST_F(CreaturesTest, ADelayAsLongAsTheTransitionPlacesTheSupporterAtOnce) {
  Open(false);
  Frames(1);
  SupporterController* plain = level->supporter.get();
  ASSERT_NE(plain, nullptr);
  // With a delay equal to or longer than the transition no time is left for the run, so it must be
  // put at its end place: x 100 + 4 = 104, y 5 lowered by 2.5.
  for (float delay : {game->transitionTime, game->transitionTime + 3}) {
    SCOPED_TRACE(delay);
    plain->EnterPursuit({100, 5, 0}, delay);
    Frames(static_cast<int>(delay * 60) + 3);
    EXPECT_TRUE(plain->gameObject().activeSelf());
    EXPECT_NEAR(plain->transform().position().x, 104, 0.01f);
    EXPECT_NEAR(plain->transform().position().y, 2.5f, 0.01f);
  }
}

TEST_F(CreaturesTest, AHopCancelsAPendingRecoveryAndTheBossStartsANewOne) {
  Open();
  Frames(1);
  supporter->gameObject().SetActive(true);
  supporter->Act();
  EXPECT_TRUE(supporter->recovering());
  // One second into the recovery, so the hop interrupts one that is really under way.
  Frames(60);
  supporter->Hop(0.5f);
  EXPECT_FALSE(supporter->recovering());
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->walk);
  // No recovery is pending now, so the idle seen next can only come from the hop itself.
  Frames(3 * 60);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle);  // queued after the hop
  supporter->KnockBack(2.5f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->beattacked);
  supporter->Act();
  // The recovery started by Act takes up to three seconds and is what ends the knocked back pose.
  Frames(3 * 60 + 2);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle);
}

TEST_F(CreaturesTest, TheTotemChargeRunsRightThenKnocksThePiecesLoose) {
  Open();
  Frames(1);
  GameObject* piece = GameObject::Create("Totem");
  const Vec3 from = supporter->transform().position();
  piece->transform().SetPosition(from + Vec3{19, 2, 0});
  auto* body = piece->AddComponent<Rigidbody2D>();
  // Physics is off, so the piece hangs in place until the charge reaches it.
  body->SetSimulated(false);
  supporter->totems = {Handle<Rigidbody2D>(body)};
  supporter->Show();
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->runbump);
  // The charge covers 17.5 units in two seconds and ends 1.5 short of the piece at 19.
  Frames(2 * 60 + 3);
  EXPECT_NEAR(supporter->transform().position().x, from.x + 17.5f, 0.01f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->dizzy);
  EXPECT_TRUE(body->simulated());
}

TEST_F(CreaturesTest, SlowDownFromAPartOfTheBossAndARestartKeepsTheFirstSpeeds) {
  Open();
  Frames(1);
  // A child of the boss, so Apply has to climb to the boss and put the buff there, as the address
  // check below shows.
  GameObject* part = GameObject::Create("Claw", &boss->gameObject());
  SlowDownBuff* buff = SlowDownBuff::Apply(part);
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(&buff->gameObject(), &boss->gameObject());
  // The normal speeds are 5 and 10; slowed by the factor 0.6 they are 3 and 6.
  EXPECT_FLOAT_EQ(boss->moveSpeed, 3);
  EXPECT_FLOAT_EQ(boss->rushSpeed, 6);
  EXPECT_TRUE(boss->slowed);
  Frames(4 * 60);
  EXPECT_EQ(SlowDownBuff::Apply(part), buff);  // a second dose 4 s in: five more seconds
  // A buff put straight on the part renews the one acting instead of stacking.
  part->AddComponent<SlowDownBuff>();
  // Lets the added component start. Had it stacked, the speed would drop to 1.8.
  Frames(1);
  EXPECT_FLOAT_EQ(boss->moveSpeed, 3);
  // Ten frames short of five seconds the boss is still slow, although the first dose alone would
  // have ended long ago.
  Frames(5 * 60 - 10);
  EXPECT_TRUE(boss->slowed);
  Frames(15);
  EXPECT_FALSE(boss->slowed);
  // The speeds return to the values from before the first dose. A renewal that stored the current
  // speed as the normal one would leave 3 here.
  EXPECT_FLOAT_EQ(boss->moveSpeed, 5);
  EXPECT_FLOAT_EQ(boss->rushSpeed, 10);
  // Searches the children too, so the buff put on the claw must be gone as well.
  EXPECT_EQ(boss->GetComponentInChildren<SlowDownBuff>(), nullptr);
  EXPECT_EQ(SlowDownBuff::Apply(GameObject::Create("Rock")), nullptr);
}

}  // namespace
