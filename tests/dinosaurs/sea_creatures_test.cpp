/*
 * Drives a sea boss and a sea prey through the headless sea level and checks their states,
 * animations, positions and strikes. The boss tests open the level, mostly go on to the battle,
 * then force a timer, health value or volley and step frames until the reaction shows. An attack
 * runs from move through rush and goback to move again; a hit on patrol goes through hit to
 * counter, or to defeat when health runs out. The targetPlayer flag decides whether the next
 * strike is soft or full, and tail and bubbles share it unless the traits separate them. Strikes
 * are counted indirectly, through the fixture's log lines and granted buffs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dinosaurs/boss_bullet.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider2d.hpp"
#include "sea_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

using SeaBossTest = dino_test::SeaLevelTest;

float Dist(GameObject* a, GameObject* b) { return Vec3::Distance(a->transform().position(), b->transform().position()); }

TEST_F(SeaBossTest, ItPatrolsRushesOnTheTimerStrikesOnceAndSwimsBackToWhereTheRushBegan) {
  Open();
  StartBattle();
  boss->attackTime = 1;
  // Both counts are running totals for the whole level, so the checks below compare differences
  // from here.
  const int full = FullStrikes(), soft = SoftStrikes();

  // On patrol it stays within its rectangle (give or take a frame's step) until the timer runs out.
  for (int i = 0; i < 50 && boss->state == BossState::move; ++i) {
    // The step may itself start the rush, so the position checked can be that of the rush's first
    // frame.
    Frames(1);
    const Vec3 at = boss->transform().position();
    ASSERT_GE(at.y, boss->leftDown.y - 0.2f);
    ASSERT_LE(at.y, boss->rightUp.y + 0.2f);
  }
  ASSERT_TRUE(StepUntil([&] { return boss->state == BossState::rush; }, 90));
  // A copy, because the next rush overwrites rushOrigin and the way back is measured against this
  // one.
  const Vec3 origin = boss->rushOrigin;
  EXPECT_LT(Vec3::Distance(origin, boss->transform().position()), 0.5f);

  ASSERT_TRUE(StepUntil([&] { return boss->state == BossState::goback; }, 60 * 4)) << "the rush never reached it";
  // The body collider is off from the strike until the boss is back on patrol.
  EXPECT_FALSE(boss->bodyCollider->enabled());
  EXPECT_EQ(boss->CurrentAnimation(), boss->tail);
  Frames(40);  // past the wind-up: the strike lands and is reported once
  // The sum catches a double report of either kind; the next line then tells which kind it was.
  EXPECT_EQ(FullStrikes() - full + SoftStrikes() - soft, 1);
  EXPECT_EQ(SoftStrikes() - soft, 1);  // the first attack is the soft one
  EXPECT_TRUE(boss->targetPlayer);      // so the next is full

  ASSERT_TRUE(StepUntil([&] { return boss->state == BossState::move; }, 60 * 6)) << "it never came back";
  EXPECT_LT(Vec3::Distance(boss->transform().position(), origin), 0.2f + 0.01f);
  EXPECT_TRUE(boss->bodyCollider->enabled());
  // The timer starts over on arrival, so the next rush is again a full attackTime away.
  EXPECT_LT(boss->attackTimer, 0.1f);
  EXPECT_EQ(FullStrikes() - full + SoftStrikes() - soft, 1);

  // The next round's strike is the full one.
  ASSERT_TRUE(StepUntil([&] { return boss->state == BossState::goback; }, 60 * 5));
  Frames(40);
  EXPECT_EQ(FullStrikes() - full, 1);
  EXPECT_EQ(SoftStrikes() - soft, 1);
}

TEST_F(SeaBossTest, AMissedVolleyOnPatrolRushesAtOnceWhereTheTraitsSaySo) {
  Open();
  StartBattle();
  // A hundred seconds keeps the timer from starting a rush, leaving the missed volley as the one
  // possible cause.
  boss->attackTime = 100;
  boss->traits.rushOnMiss = false;
  boss->OnHit(false);
  EXPECT_EQ(boss->state, BossState::move);
  boss->traits.rushOnMiss = true;
  boss->OnHit(false);
  EXPECT_EQ(boss->state, BossState::rush);
  // No frame has passed since OnHit, so the recorded origin must equal the present position
  // without tolerance.
  EXPECT_EQ(boss->rushOrigin, boss->transform().position());
}

TEST_F(SeaBossTest, AHitIsAnsweredWithBubblesAtTheVehicleThatShareTheStrikeFlag) {
  Open();
  StartBattle();
  boss->attackTime = 100;
  boss->OnHit(true);
  EXPECT_EQ(boss->state, BossState::hit);
  // OnHit leaves the boss in hit; the next frame takes the health from 7 to 6 and starts the
  // counter.
  Frames(1);
  EXPECT_EQ(boss->state, BossState::counter);
  EXPECT_EQ(boss->healthPoint, 6);

  BossBullet* first = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    auto bubbles = FindObjectsOfType<BossBullet>();
    if (!bubbles.empty()) first = bubbles.front();
    return first != nullptr;
  }, 60 * 4)) << "no bubble";
  EXPECT_FALSE(first->canStrike);  // the shared flag starts soft...
  EXPECT_TRUE(boss->targetPlayer);  // ...and the next attack, bubble or tail, is full
  // The bubble may be destroyed in flight. The handle then tests false, where the raw pointer
  // would dangle.
  Handle<BossBullet> bubble(first);
  const float before = Dist(&first->gameObject(), Vehicle());
  Frames(20);
  ASSERT_TRUE(bubble);
  EXPECT_LT(Dist(&bubble->gameObject(), Vehicle()), before - 1) << "it flies at the vehicle";

  ASSERT_TRUE(StepUntil([&] { return boss->state == BossState::move; }, 60 * 4)) << "the counter never ended";
  EXPECT_TRUE(boss->bodyCollider->enabled());
  // The counter may turn the boss, so its end has to bring the rotation back to 0 before it
  // patrols again.
  EXPECT_EQ(boss->transform().rotation(), 0);
}

TEST_F(SeaBossTest, BubblesKeepTheirOwnFlagWhenTheTraitsSeparateThem) {
  Open();
  StartBattle();
  // Two bubbles in a row must then differ in canStrike, while the boss's own targetPlayer keeps
  // its starting value, false.
  boss->traits.sharedTarget = false;
  BossBullet* a = boss->FireBubble();
  BossBullet* b = boss->FireBubble();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->canStrike, b->canStrike);
  EXPECT_FALSE(boss->targetPlayer);
}

TEST_F(SeaBossTest, VolleysThatCostNothing) {
  Open();
  // In the pursuit a hit makes it catch up and costs no health.
  StartPursuit();
  // StartBattle below carries on from this pursuit without a new one, so the health of 7 must last
  // into the battle.
  boss->OnHit(true);
  EXPECT_EQ(boss->healthPoint, 7);
  EXPECT_TRUE(boss->catchingUp);
  EXPECT_EQ(boss->CurrentAnimation(), boss->hit);

  // In battle a hit is ignored while it roars, and does not count outside its patrol.
  StartBattle();
  boss->attackTime = 100;
  // Sets up a hit that arrives in mid-roar: as long as yell plays, the frame must leave the state
  // at hit and the health untouched.
  boss->SetAnimation(boss->yell, false);
  boss->state = BossState::hit;
  Frames(1);
  EXPECT_EQ(boss->state, BossState::hit);
  EXPECT_EQ(boss->healthPoint, 7);
  boss->state = BossState::rush;
  boss->OnHit(true);
  EXPECT_EQ(boss->state, BossState::rush);
}

TEST_F(SeaBossTest, TheLastHitRoarsRunsPastTheVehicleAndEndsTheBattle) {
  Open();
  StartBattle();
  boss->attackTime = 100;
  boss->healthPoint = 1;
  boss->OnHit(true);
  Frames(1);
  EXPECT_EQ(boss->state, BossState::defeat);
  EXPECT_EQ(boss->healthPoint, 0);
  ASSERT_TRUE(StepUntil([&] { return game->GetStage() == LevelStage::EndBattle; }, 60 * 8));
  EXPECT_FALSE(boss->inBattle);
  EXPECT_LT(boss->transform().position().x, Vehicle()->transform().position().x);
  // Held so the end can tell hidden from destroyed: after just over four seconds the object must
  // still exist, but inactive.
  Handle<GameObject> self(&boss->gameObject());
  Frames(60 * 4 + 5);
  ASSERT_TRUE(self);
  EXPECT_FALSE(self->activeSelf());
}

TEST_F(SeaBossTest, TheScriptedRoarTakesInputAwayAndHandsBackOnceItHasPlayed) {
  Open();
  std::vector<std::string> calls;
  level->StartRoutine(boss->PerformScriptedAction([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); }));
  // No frame has run yet: the routine's first part, with the before callback, the stage change and
  // the yell, happens inside StartRoutine.
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  EXPECT_EQ(game->GetStage(), LevelStage::CrossShow);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }, 5 * 60));
  EXPECT_EQ(boss->CurrentAnimation(), boss->swim);
}

using SeaPreyTest = dino_test::SeaLevelTest;

/// Records the follow-up of a cry.
class CryingPrey : public SeaPrey {
public:
  int followUps = 0;

protected:
  // Doesn't call the base version, so a cry's follow-up does nothing here but count.
  void AfterCry() override { ++followUps; }
};

TEST_F(SeaPreyTest, ItFleesFacingRightHidesFacingLeftAndComesBack) {
  Open();
  game->SetStage(LevelStage::EnterPursuit);
  ASSERT_TRUE(StepUntil([&] { return prey->fleeing; }, 60 * 4));
  EXPECT_GT(prey->transform().localScale().x, 0);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->escape);
  ASSERT_TRUE(StepUntil([&] { return !prey->fleeing; }, 60 * 20));
  ASSERT_TRUE(StepUntil([&] { return prey->transform().position() == prey->hidePos; }, 60 * 10));
  // The turn to the left and the idle animation may come a frame after the arrival.
  Frames(1);
  EXPECT_LT(prey->transform().localScale().x, 0);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle);

  prey->FaceRight(true);
  EXPECT_EQ(prey->transform().localScale(), (Vec3{prey->scaleSize, prey->scaleSize, 1}));
  prey->PointAt(prey->transform().position() + Vec3{0, 5, 0}, true);
  EXPECT_NEAR(prey->transform().rotation(), 90, 0.01f);
  // Facing left, the creature is mirrored and its front lies along its negative x axis. To point
  // that front straight up, its right axis must point straight down, hence a y below -0.99; the
  // angle may come out as 90 or -90.
  prey->PointAt(prey->transform().position() + Vec3{0, 5, 0}, false);
  EXPECT_NEAR(std::fabs(prey->transform().rotation()), 90, 0.01f);
  EXPECT_LT(prey->transform().right().y, -0.99f);
}

TEST_F(SeaPreyTest, ACryPlaysOnItselfAndOnlyACryWithFollowUpLeadsOn) {
  Open();
  GameObject* o = GameObject::Create("Crier");
  auto* crier = o->AddComponent<CryingPrey>();
  Frames(1);
  crier->clips.cries = {"vo_she_roar01", "vo_she_roar02", "vo_she_roar03"};
  crier->Cry(false);
  auto* source = o->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
  // Five seconds let the cry finish, so a follow-up that was going to happen would have been
  // counted by now.
  Frames(60 * 5);
  EXPECT_EQ(crier->followUps, 0);
  crier->Cry(true);
  Frames(60 * 5);
  EXPECT_EQ(crier->followUps, 1);
}

}  // namespace
