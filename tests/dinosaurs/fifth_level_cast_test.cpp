// The fifth level's cast on the land-boss core: the Baryonyx's volleys and the prey's cower, and the
// stegosaurus pair's deeds the level script calls.
#include <gtest/gtest.h>

#include "dinosaurs/baryonyx.hpp"
#include "dinosaurs/big_stegosaurus.hpp"
#include "dinosaurs/small_stegosaurus.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Supplies the names LevelCastTest asks for: three classes and the template each is made from. A
// template must carry its class as a component, or the fixture gets a null creature.
struct FifthLevelCast {
  using Boss = Baryonyx;
  using Prey = SmallStegosaurus;
  using Supporter = BigStegosaurus;
  static constexpr const char* kBoss = "Dinosaurs/Baryonyx";
  static constexpr const char* kPrey = "Dinosaurs/SmallStegosaurus";
  static constexpr const char* kSupporter = "Dinosaurs/BigStegosaurus";
};

using FifthLevelCastTest = dino_test::LevelCastTest<FifthLevelCast>;

// ExpectVolleys sets the state and turns the boss to its targets before each row, but health, hit
// count and rage carry over, so the order of rows matters. Seven hits count: health goes from 7 to
// 0 while hitCount stops at 6, because the defeating hit does not raise it. Once set by the third
// counted hit, the rage stays on.
TEST_F(FifthLevelCastTest, VolleysEnrageItOnTheThirdHitTheSeventhDefeatsItAndTheCounterIsFree) {
  Open();
  StartBattle();
  ExpectVolleys({
      {BossState::rush, true, BossState::rush, 6, 1, false},
      {BossState::move, true, BossState::move, 6, 1, false},      // standing at its place: no hit
      {BossState::attack, true, BossState::attack, 6, 1, false},  // striking: no hit
      {BossState::rush, false, BossState::rush, 6, 1, false},     // a miss
      {BossState::goback, true, BossState::rush, 5, 2, false},    // it faces left on the way back: rush
      {BossState::rush, true, BossState::counter, 4, 3, true},    // the third: it leaps, yells and runs
      {BossState::counter, true, BossState::counter, 4, 3, true}, // hits in its counter do not count
      {BossState::rush, true, BossState::rush, 3, 4, true},
      {BossState::rush, true, BossState::rush, 2, 5, true},
      {BossState::rush, true, BossState::rush, 1, 6, true},
      {BossState::rush, true, BossState::defeat, 0, 6, true},     // the last leaves the counter as it was
  });
}

TEST_F(FifthLevelCastTest, AHitInThePursuitCostsNothingAndBackAtItsPlaceThePreyQuakesThenReels) {
  Open();
  Frames(1);
  boss->SetStage(LevelStage::Pursuit);
  // Compared with its own earlier value, so this part does not depend on how much health the boss
  // starts with.
  const int health = boss->healthPoint;
  boss->OnHit(true);
  Frames(1);
  EXPECT_EQ(boss->healthPoint, health);
  EXPECT_EQ(boss->CurrentAnimation(), boss->hit);

  StartBattle();
  boss->state = BossState::goback;
  // Only 0.1 short of its place and walking, the boss arrives within the three frames below,
  // without a whole attack being played first.
  boss->transform().SetPosition(boss->battlePos - Vec3{0.1f, 0, 0});
  boss->SetAnimation(boss->walk, true);
  Frames(3);
  EXPECT_EQ(boss->GetState(), BossState::move);
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);
  // Three seconds are enough for the quake to end and the dizzy loop to take over.
  Frames(3 * 60);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->dizzy) << "it reels on, looping";
}

TEST_F(FifthLevelCastTest, TheBigOneRunsInUnderTheTreeAndKnocksItsWoodLoose) {
  Open();
  Frames(1);
  std::vector<Rigidbody2D*> woods;
  for (int i = 0; i < 2; ++i) {
    GameObject* bough = GameObject::Create("Bough" + std::to_string(i));
    // The boughs hang at the very x where the run ends, 3 right of the vehicle, one above the
    // other at heights 6 and 7.
    bough->transform().SetPosition({VehicleX() + 3, 6.0f + i, 0});
    // With physics off the wood stays up; Show's run has to switch it on at its end.
    auto* body = bough->AddComponent<Rigidbody2D>();
    body->SetSimulated(false);
    bough->AddComponent<BoxCollider2D>()->SetSize({2, 0.4f});
    supporter->woods.emplace_back(body);
    woods.push_back(body);
  }
  // Eleven units to run, from 14 to 3 right of the vehicle, which takes two seconds.
  supporter->transform().SetPosition({VehicleX() + 14, 0, 0.3f});
  supporter->Show();
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->run);
  // Halfway through the run the wood must still hang; the next 62 frames take it just past the
  // arrival.
  Frames(60);
  EXPECT_FALSE(woods[0]->simulated()) << "not before it arrives";
  Frames(62);
  EXPECT_NEAR(supporter->transform().position().x, VehicleX() + 3, 0.05f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->pain);
  for (Rigidbody2D* w : woods) EXPECT_TRUE(w->simulated());
  // The height is taken right after the wood is let loose, so the check a second later measures
  // the fall alone.
  const float y = woods[0]->transform().position().y;
  Frames(60);
  EXPECT_LT(woods[0]->transform().position().y, y - 1) << "the wood falls";
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->gasp);

  // In battle: a hop cancels the pending recovery; the one the boss starts after its strike stands it up.
  supporter->KnockBack(2.5f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->beAttacked);
  supporter->Act();
  // Leaves the recovery about a second old, so the hop has something to cancel.
  Frames(60);
  supporter->Hop(0.5f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->walk);
  Frames(3 * 60);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle) << "after the hop's half second";
  // A knock of zero moves it nowhere but still plays the reaction, which ends in the gasp. It
  // stays there until Act starts the recovery.
  supporter->KnockBack(0);
  Frames(60);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->gasp);
  supporter->Act();
  // The recovery needs up to three seconds to bring it back to idle.
  Frames(3 * 60 + 2);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle);
  supporter->OnEndBattle();
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->yell);
}

TEST_F(FifthLevelCastTest, TheYoungOneEscapesInItsFlightWithoutStartingItOver) {
  Open();
  Frames(1);
  // Starts from another animation, so the first OnFleeStep has to make the switch to escape.
  prey->SetAnimation(prey->idle, true);
  prey->OnFleeStep();
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->escape);
  Frames(20);
  // The flight calls OnFleeStep again and again. No frame passes between the two readings, so
  // equal times mean the running animation was left alone; a restart would put the time back to 0.
  const float t = prey->skeleton->GetCurrent(0)->time;
  prey->OnFleeStep();
  EXPECT_FLOAT_EQ(prey->skeleton->GetCurrent(0)->time, t) << "not restarted";
}

}  // namespace
