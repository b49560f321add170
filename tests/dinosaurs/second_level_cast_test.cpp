// The second level's cast on the land-boss core: the Dilophosaurus's volleys, its spit and its hit
// effect, and the ankylosaurus pair's deeds the level script calls.
#include <gtest/gtest.h>

#include "dinosaurs/big_ankylosaurus.hpp"
#include "dinosaurs/dilophosaurus.hpp"
#include "dinosaurs/small_ankylosaurus.hpp"
#include "dinosaurs/venom.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

struct SecondLevelCast {
  using Boss = Dilophosaurus;
  using Prey = SmallAnkylosaurus;
  using Supporter = BigAnkylosaurus;
  static constexpr const char* kBoss = "Dinosaurs/Dilophosaurus";
  static constexpr const char* kPrey = "Dinosaurs/SmallAnkylosaurus";
  static constexpr const char* kSupporter = "Dinosaurs/BigAnkylosaurus";
};

class SecondLevelCastTest : public dino_test::LevelCastTest<SecondLevelCast> {
protected:
  static int Roots(const std::string& name) {
    int n = 0;
    for (GameObject* o : AllRootObjects()) n += o->name() == name;
    return n;
  }
};

TEST_F(SecondLevelCastTest, VolleysEnrageItOnTheThirdHitAndTheSeventhDefeatsIt) {
  Open();
  StartBattle();
  ExpectVolleys({
      {BossState::rush, true, BossState::rush, 6, 1, false},
      {BossState::move, true, BossState::move, 6, 1, false},    // standing at its place: no hit
      {BossState::rush, false, BossState::rush, 6, 1, false},   // a miss
      {BossState::goback, true, BossState::rush, 5, 2, false},  // it faces left on the way back: rush
      {BossState::rush, true, BossState::counter, 4, 3, true},  // the third: it jumps, yells and runs
      {BossState::counter, true, BossState::counter, 4, 3, true},
      {BossState::rush, true, BossState::rush, 3, 4, true},
      {BossState::rush, true, BossState::rush, 2, 5, true},
      {BossState::rush, true, BossState::rush, 1, 6, true},
      {BossState::rush, true, BossState::defeat, 0, 6, true},
  });
}

TEST_F(SecondLevelCastTest, ThePeckShowsItsHitOnTheSideOfItsTarget) {
  Open();
  Frames(1);
  SkeletonAnimation* atCar = boss->hitSkeleton1.get();
  SkeletonAnimation* atSupporter = boss->hitSkeleton2.get();
  ASSERT_TRUE(atCar && atSupporter);
  for (bool targetPlayer : {true, false}) {
    SCOPED_TRACE(targetPlayer);
    atCar->SetAnimation(0, "rest", false);
    atSupporter->SetAnimation(0, "rest", false);
    boss->targetPlayer = targetPlayer;
    boss->SetAnimation(boss->crash, false);  // the peck raises its hit event
    Frames(40);
    EXPECT_EQ(atCar->CurrentAnimationName(), targetPlayer ? boss->hitAnim : "rest");
    EXPECT_EQ(atSupporter->CurrentAnimationName(), targetPlayer ? "rest" : boss->hitAnim);
  }
}

TEST_F(SecondLevelCastTest, ASpitThrowsTheBallAtItsAimAndOnlyTheAimedOneRunsTheCallback) {
  Open();
  Frames(1);
  EXPECT_FLOAT_EQ(boss->VenomFlyTime(), 1);
  int landed = 0;
  const Vec3 aim = boss->transform().position() + Vec3{-8, 0, 0};
  boss->SetVenomTarget(aim, [&] { ++landed; }, false);
  boss->SetAnimation(boss->spit, false);
  Frames(30);  // the spit event comes 0.45 s in
  ASSERT_EQ(Roots("Venom"), 1);
  Frames(60);  // a ball at the car flies 1 s
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(Roots("Venom"), 0);
  ASSERT_EQ(Roots("GreenMucus"), 1);
  // A second spit without a new aim flies there again but runs nothing.
  boss->SetAnimation(boss->spit, false);
  Frames(30 + 62);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(Roots("Venom"), 0);
}

TEST_F(SecondLevelCastTest, TheBigOneShieldsTheCarInTheTimeGivenTheSmallOneUncurlsAndStandsUp) {
  Open();
  Frames(1);
  supporter->transform().SetPosition({VehicleX() - 10, 1, 0.3f});
  supporter->ShieldVehicle(1.5f);
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  Frames(60);
  EXPECT_LT(supporter->transform().position().x, VehicleX() + 1.4f);
  Frames(31);
  EXPECT_NEAR(supporter->transform().position().x, VehicleX() + 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(supporter->transform().position().z, 0.3f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->pain);

  const float huddle = prey->skeleton->Duration(prey->huddle);
  ASSERT_GT(huddle, 0);
  EXPECT_FLOAT_EQ(prey->Uncurl(), huddle);
  TrackEntry* entry = prey->skeleton->GetCurrent();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, prey->huddle);
  EXPECT_FLOAT_EQ(entry->time, huddle);
  EXPECT_FLOAT_EQ(entry->timeScale, -1);
  // Rolling, then called back with a callback of the script's: it ends the roll whatever it was given.
  prey->rolling = true;
  Frames(10);
  EXPECT_NE(prey->transform().rotation(), 0);
  bool called = false;
  prey->ReturnToPursuit([&] { called = true; });
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->run);
  Frames(40 * 60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(prey->rolling);
  EXPECT_FLOAT_EQ(prey->transform().rotation(), 0);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle);
}

TEST_F(SecondLevelCastTest, ABallAtADinosaurFliesLongerAndItsSplashSettlesForOneSecond) {
  Open();
  Frames(1);
  for (bool atDinosaur : {false, true}) {
    SCOPED_TRACE(atDinosaur);
    GameObject* ball = Instantiate(boss->venom, {0, 5, 0});
    ASSERT_NE(ball, nullptr);
    bool landed = false;
    ball->GetComponent<Venom>()->Launch({-6, 0, 0}, [&] { landed = true; }, atDinosaur);
    Frames(61);
    EXPECT_EQ(landed, !atDinosaur) << "1 s at the car, 1.2 s at a dinosaur";
    Frames(12);
    EXPECT_TRUE(landed);
    ASSERT_EQ(Roots("GreenMucus"), 1);
    Frames(61);
    EXPECT_EQ(Roots("GreenMucus"), atDinosaur ? 0 : 1) << "settled on the ground 1 s, burst on the car 2 s";
    Frames(61);
    EXPECT_EQ(Roots("GreenMucus"), 0);
  }
}

}  // namespace
