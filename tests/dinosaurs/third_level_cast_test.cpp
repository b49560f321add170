// The third level's cast on the land-boss core: the Carnotaurus's volleys, strikes and roars, and the
// pachycephalosaur pair's deeds the level script calls.
#include <gtest/gtest.h>

#include "dinosaurs/big_pachycephalosaur.hpp"
#include "dinosaurs/carnotaurus.hpp"
#include "dinosaurs/small_pachycephalosaur.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "first_level_fixture.hpp"
#include "vehicles/player_controller.hpp"

using namespace engine;
using namespace dino;

namespace {

struct ThirdLevelCast {
  using Boss = Carnotaurus;
  using Prey = SmallPachycephalosaur;
  using Supporter = BigPachycephalosaur;
  static constexpr const char* kBoss = "Dinosaurs/Carnotaurus";
  static constexpr const char* kPrey = "Dinosaurs/SmallPachycephalosaur";
  static constexpr const char* kSupporter = "Dinosaurs/BigPachycephalosaur";
};

class ThirdLevelCastTest : public dino_test::LevelCastTest<ThirdLevelCast> {
protected:
  static std::string Sounding(const GameObject& creature) {
    const AudioSource* own = creature.GetComponent<AudioSource>();
    return own ? own->clipName : "";
  }
  // A stone as the quake drops it: loose only up and down.
  Rigidbody2D* Stone(Vec3 at) {
    GameObject* o = GameObject::Create("Stone");
    o->transform().SetPosition(at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetConstraints(static_cast<RigidbodyConstraints2D>(kFreezePositionX | kFreezeRotation));
    o->AddComponent<CircleCollider2D>();
    return body;
  }
};

TEST_F(ThirdLevelCastTest, EveryThirdSurvivedHitCountersAndTheSeventhDefeatsIt) {
  Open();
  StartBattle();
  // This boss never runs at its targets: never enraged.
  ExpectVolleys({
      {BossState::rush, true, BossState::rush, 6, 1},
      {BossState::move, true, BossState::move, 6, 1},    // at its place: no hit
      {BossState::attack, true, BossState::attack, 6, 1},
      {BossState::rush, false, BossState::rush, 6, 1},   // a miss
      {BossState::goback, true, BossState::rush, 5, 2},  // facing left on the way back: rush
      {BossState::rush, true, BossState::counter, 4, 0},  // the third: the counter-charge, counted afresh
      {BossState::counter, true, BossState::rush, 3, 1},  // the counter takes hits too
      {BossState::rush, true, BossState::rush, 2, 2},
      {BossState::rush, true, BossState::counter, 1, 0},  // the sixth
      {BossState::rush, true, BossState::defeat, 0, 0},
  });
}

TEST_F(ThirdLevelCastTest, APursuitHitNeverCostsHealthAndItsCounterRoarBlowsTheShotsAway) {
  Open();
  Frames(1);
  boss->inPursuit = true;
  boss->OnHit(true);
  EXPECT_EQ(boss->healthPoint, 7);
  EXPECT_TRUE(boss->catchingUp);
  boss->inPursuit = false;

  StartBattle();
  boss->hitCount = 2;
  boss->state = BossState::rush;
  boss->Face(true);
  boss->OnHit(true);
  Frames(1);
  ASSERT_EQ(boss->GetState(), BossState::counter);
  // While the roar's yell plays (after the hit), a shot in flight is gone the next frame.
  for (int i = 0; i < 90 && boss->CurrentAnimation() != boss->yell; ++i) Frames(1);
  ASSERT_EQ(boss->CurrentAnimation(), boss->yell);
  GameObject* shot = GameObject::Create("CarShot");
  game->RegisterSpawned(shot);
  Handle<GameObject> held(shot);
  Frames(2);
  EXPECT_FALSE(held);
}

TEST_F(ThirdLevelCastTest, StrikesWindUpFasterAtTheSupporterAndFromTheThirdOnPinTheCarAtTheBoundary) {
  Open();
  StartBattle();
  boss->playerBoundary = 40;
  // Walking at its target, just inside the reach: the strike starts in the next frame.
  auto charge = [&](bool atCar) {
    boss->transform().SetPosition(boss->battlePos);
    boss->targetPlayer = atCar;
    boss->state = BossState::rush;
    boss->SetAnimation(boss->walk, true);
    const float x = boss->transform().position().x;
    if (atCar) Vehicle()->transform().SetPosition({x - boss->attackPlayerDistance + 0.2f, 1, 0});
    else supporter->transform().SetPosition({x - boss->attackPlayerDistance - boss->moveSpeed * 0.5f + 0.2f, 1, 0});
  };
  for (int strike = 0; strike < 3; ++strike) {
    SCOPED_TRACE(strike);
    const int before = Strikes();
    charge(true);
    Frames(1 + 3 + 48 - 3);  // the close (0.05 s) and 0.8 s of wind-up, short of the impact
    EXPECT_EQ(Strikes(), before);
    Frames(6);
    EXPECT_EQ(Strikes(), before + 1);
    Frames(2 * 60);
  }
  EXPECT_NEAR(VehicleX(), 40, 0.01f) << "the third strike pushes the car to the boundary";
  EXPECT_EQ(boss->strikeCount, 2);

  // At the supporter: a 0.5 s approach with its hop, then 0.7 s to the impact, and no knock-back left.
  charge(false);
  const float supporterStart = supporter->transform().position().x;
  Frames(1 + 30 + 42 - 3);
  EXPECT_NE(supporter->skeleton->CurrentAnimationName(), supporter->beAttacked);
  Frames(6);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->beAttacked);
  Frames(60);
  EXPECT_NEAR(supporter->transform().position().x, supporterStart, 0.05f) << "hop 1 on, knock-back 1 + 0 back";
}

TEST_F(ThirdLevelCastTest, ItsRoarsAndStompGoWhereTheLevelNeedsThem) {
  Open();
  Frames(1);
  // The battle entry's roar is for the prey; the walk back makes the prey cover its dome and rise.
  boss->Roar();
  EXPECT_EQ(Sounding(prey->gameObject()), "vo_shi_roar01");
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  StartBattle();
  boss->state = BossState::goback;
  boss->SetAnimation(boss->walk, true);
  boss->transform().SetPosition(boss->battlePos - Vec3{0.1f, 0, 0});
  Frames(2);
  EXPECT_EQ(boss->GetState(), BossState::move);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->protecthead);
  Frames(62);
  EXPECT_EQ(Sounding(prey->gameObject()), "vo_zhong_stand02");
  // Its stomp faces the car, on the spot.
  boss->Face(false);
  boss->Stomp();
  EXPECT_FALSE(boss->FacingRight());
  EXPECT_EQ(boss->CurrentAnimation(), boss->stomp);
  boss->inBattle = false;
  boss->PlayJumpSound();
  EXPECT_EQ(Sounding(boss->gameObject()).rfind("xl_dino_jump0", 0), 0u);
  boss->Vanish();
  EXPECT_FALSE(boss->gameObject().activeSelf());
}

TEST_F(ThirdLevelCastTest, TheSmallOneRunsAheadBeforeGoingBackAndFleesAtAQuickerPace) {
  Open();
  Frames(1);
  prey->transform().SetPosition({0, 0.1f, 0});
  prey->pursuitPos = {40, 0.1f, 0};
  bool back = false;
  prey->ReturnToPursuit([&] { back = true; });
  Frames(150);
  EXPECT_NEAR(prey->transform().position().x, 25, 0.05f) << "25 on in 2.5 s";
  EXPECT_FALSE(back);
  Frames(60 * 15 / 12 + 10);  // then 15 more at the prey's 12 per second
  EXPECT_TRUE(back);
  EXPECT_NEAR(prey->transform().position().x, 40, 0.01f);
  // Straight back without the run ahead.
  prey->transform().SetPosition({30, 0.1f, 0});
  back = false;
  prey->GoBack([&] { back = true; });
  Frames(60 * 10 / 12 + 5);
  EXPECT_TRUE(back);

  prey->OnFleeStep();
  EXPECT_FLOAT_EQ(prey->skeleton->timeScale, 1.2f);
  prey->OnHidden();
  EXPECT_FLOAT_EQ(prey->skeleton->timeScale, 1);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);
}

TEST_F(ThirdLevelCastTest, TheSmashButtsEveryStoneOnlyLevelOrDownAndHandsBackControl) {
  Open();
  Frames(1);
  game->SetStage(LevelStage::Exploration);
  supporter->transform().SetPosition({VehicleX() - 12, 1, 0.3f});
  std::vector<Handle<Rigidbody2D>> stones;
  for (int i = 0; i < 12; ++i) stones.emplace_back(Stone({VehicleX() + 3 + i, 3, 0}));
  game->SetStage(LevelStage::OnStage);  // a cut-scene holds the stage
  level->StartRoutine(supporter->SmashStones(stones));
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->runStrike);
  Frames(121);
  EXPECT_NEAR(supporter->transform().position().x, VehicleX(), 0.01f) << "at the car's x in 2 s";
  EXPECT_FLOAT_EQ(supporter->transform().position().z, 0.3f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->strike);
  Frames(33);  // 2.5 s from the start: the stones fly
  int down = 0;
  for (auto& s : stones) {
    Rigidbody2D* body = s.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->constraints(), kConstraintsNone);
    EXPECT_GT(body->velocity().x, 0);
    EXPECT_LE(body->velocity().y, 0.01f) << "never pushed up";
    down += body->velocity().y < -0.01f;
  }
  EXPECT_GT(down, 0);
  EXPECT_LT(down, 12);
  EXPECT_NE(game->GetStage(), LevelStage::Exploration);
  Frames(28);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_EQ(Sounding(supporter->gameObject()), "zhong8_attack");
  Frames(60);
  for (auto& s : stones) EXPECT_FALSE(s) << "gone 1.5 s after the butt";
}

TEST_F(ThirdLevelCastTest, TheBigOneReelsWhenStruckAndARecoveryWaitsForNoHop) {
  Open();
  Frames(1);
  supporter->Show();
  supporter->KnockBack(2.5f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->beAttacked);
  EXPECT_EQ(Sounding(supporter->gameObject()).rfind("vo_zhong8_dizzy0", 0), 0u);
  supporter->Act();
  EXPECT_TRUE(supporter->recovering());
  supporter->Hop(0.5f);
  EXPECT_FALSE(supporter->recovering()) << "a hop cancels the pending recovery";
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->run);
  supporter->OnEndBattle();
  EXPECT_EQ(Sounding(supporter->gameObject()), "vo_zhong8_victory");
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->yell);
}

}  // namespace
