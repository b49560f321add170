#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dinosaurs/land_boss_profile.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/layers.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

constexpr BossState kRush = BossState::rush, kCounter = BossState::counter, kGoBack = BossState::goback;

/// What each land boss is meant to do differently, written from how each one fights.
struct Boss {
  const char* species;
  float reachVehicle, reachSupporter;    ///< it goes in once this close (walking at 5 units/s)
  float strikeVehicle, strikeSupporter;  ///< seconds from going in to the impact
  std::vector<BossState> counting;       ///< states in which a striking volley counts
  int counterOn;                         ///< the hit that starts its counter-attack, 0: none
  bool countersAgain;                    ///< and again on twice that many
  bool enrages;                          ///< runs from its counter-attack on
  bool roarClearsBullets;                ///< its counter roar blows the bullets away
  bool armedHitsFree;                    ///< dodgers: a hit while armed costs nothing
  float leapSpeed;                       ///< dodgers: backing away in the leap, units/s
  float hittableAfter;                   ///< dodgers: seconds from the leap to "Enemy" again
  const char* defeatRoar;
  bool scriptedRoar;                     ///< PerformScriptedAction roars and calls both callbacks
};

void PrintTo(const Boss& b, std::ostream* os) { *os << b.species; }

const Boss kBosses[] = {
    {"Bahariasaurus", 8.5f, 11, 1.2f, 1.65f, {kRush, kCounter, kGoBack}, 0, false, false, false, false, 5, 3.2f,
     "vo_ba_roar01", true},
    {"Dilophosaurus", 4.5f, 8.5f, 0.55f, 1, {kRush, kGoBack}, 3, false, true, false, false, 0, 0, "vo_shuang_roar01",
     false},
    {"Carnotaurus", 8, 10.5f, 0.85f, 1.2f, {kRush, kCounter, kGoBack}, 3, true, false, true, false, 0, 0,
     "vo_shi_roar01", false},
    {"Suchomimus", 8, 10.5f, 0.85f, 1.3f, {kRush, kCounter, kGoBack}, 0, false, false, false, true, 15, 2.6f,
     "vo_si_roar03", false},
    {"Baryonyx", 5, 7.5f, 0.55f, 1, {kRush, kGoBack}, 3, false, true, false, false, 0, 0, "vo_zhong_roar03", true},
    {"Ceratosaurus", 8, 7.5f, 0.8f, 1.05f, {kRush, kCounter, kGoBack}, 3, true, false, true, false, 0, 0,
     "vo_jiao_roar01", true},
};

std::vector<Boss> Where(bool (*pred)(const Boss&)) {
  std::vector<Boss> out;
  std::copy_if(std::begin(kBosses), std::end(kBosses), std::back_inserter(out), pred);
  return out;
}

/// The first level's boss, rig and all, fighting with another species' profile. Its rig has no
/// gasp, fright or sign: stand-ins of the same rig play them.
class LandBossTable : public dino_test::FirstLevelTest, public testing::WithParamInterface<Boss> {
protected:
  void SetUp() override {
    dino_test::FirstLevelTest::SetUp();
    Open();
    Frames(1);  // the creatures' Start
    const LandBossProfile* p = LandBossProfileOf(GetParam().species);
    ASSERT_NE(p, nullptr);
    boss->UseProfile(*p);
    boss->gasp = "sigh";
    boss->fright = "frighten";
    boss->sign = "tail";
  }
  /// At its battle place in stage Battle, its targets parked far to the left.
  void StartBattle() {
    boss->transform().SetPosition(boss->battlePos);
    Vehicle()->transform().SetPosition({-300, 1, 0});
    supporter->transform().SetPosition({-300, 1, 0});
    boss->SetStage(LevelStage::Battle);
    Frames(1);
  }
  float X() const { return boss->transform().position().x; }
  /// Units per second over a few frames; positive to the right.
  float Speed() {
    const float from = X();
    Frames(12);
    return (X() - from) * 5;
  }
  /// A striking volley while it charges, and the frame that takes the hit.
  void Hit() {
    boss->state = BossState::rush;
    boss->SetAnimation(boss->Gait(), true);
    boss->OnHit(true);
    Frames(1);
  }
  std::string Layer() const { return Layers::LayerToName(boss->gameObject().layer()); }
};

TEST_P(LandBossTable, AVolleyCountsOnlyInItsStates) {
  StartBattle();
  const auto& counting = GetParam().counting;
  for (BossState s : {BossState::none, BossState::move, BossState::hit, BossState::rush, BossState::counter,
                      BossState::defeat, BossState::goback, BossState::attack}) {
    SCOPED_TRACE(static_cast<int>(s));
    boss->state = s;
    boss->OnHit(true);
    const bool counts = std::find(counting.begin(), counting.end(), s) != counting.end();
    EXPECT_EQ(boss->GetState() == BossState::hit, counts || s == BossState::hit);
  }
}

TEST_P(LandBossTable, ReachAndStrikeTimeAtEachTarget) {
  const Boss& row = GetParam();
  boss->transform().SetPosition(boss->battlePos);
  Vehicle()->transform().SetPosition({125, 1, 0});
  supporter->transform().SetPosition({135, 1, 0});
  boss->SetStage(LevelStage::Battle);
  const float step = boss->moveSpeed / 60;
  float lastGap = 0;
  // The first charge goes at the supporter, the second at the vehicle.
  for (bool atVehicle : {false, true}) {
    SCOPED_TRACE(atVehicle ? "vehicle" : "supporter");
    GameObject& target = atVehicle ? *Vehicle() : supporter->gameObject();
    ASSERT_TRUE(StepUntil(
        [&] {
          if (boss->GetState() == BossState::attack) return true;
          lastGap = X() - target.transform().position().x;
          return false;
        },
        30 * 60));
    const float reach = atVehicle ? row.reachVehicle : row.reachSupporter;
    EXPECT_GT(lastGap, reach);  // one walking step short of it...
    EXPECT_LE(lastGap - step, reach + 1e-3f);  // ...and that step took it in
    int frames = 0;
    while (boss->GetState() == BossState::attack && frames < 5 * 60) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, atVehicle ? row.strikeVehicle : row.strikeSupporter, 2.5f / 60);
    ASSERT_TRUE(StepUntil([&] { return boss->GetState() == BossState::move; }, 30 * 60));
  }
  EXPECT_EQ(Strikes(), 1);
}

TEST_P(LandBossTable, TheDefeatRoarFollowsTheLastHit) {
  StartBattle();
  boss->healthPoint = 1;
  Hit();
  ASSERT_EQ(boss->GetState(), BossState::defeat);
  Frames(40);  // the hit has played; the yell has no footsteps
  auto* voice = boss->gameObject().GetComponent<AudioSource>();
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->clipName, GetParam().defeatRoar);
}

TEST_P(LandBossTable, TheScriptedActionIsTheSpecies) {
  std::vector<std::string> calls;
  level->StartRoutine(
      boss->PerformScriptedAction([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); }));
  Frames(5 * 60);
  if (GetParam().scriptedRoar) EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  else EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Species, LandBossTable, testing::ValuesIn(kBosses),
                         [](const auto& info) { return std::string(info.param.species); });

class CounterAttack : public LandBossTable {};

TEST_P(CounterAttack, ComesOnItsHitsAndTheBossChargesOnAfterwards) {
  const Boss& row = GetParam();
  StartBattle();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    Hit();
    const bool counters = n == row.counterOn || (row.countersAgain && n == 2 * row.counterOn);
    EXPECT_EQ(boss->GetState() == BossState::counter, counters);
    EXPECT_EQ(boss->healthPoint, 7 - n);
    if (n != row.counterOn) continue;

    EXPECT_EQ(boss->enraged, row.enrages);
    // In every frame of the roar the bullets fired so far are gone, or none are.
    ASSERT_TRUE(StepUntil([&] { return boss->CurrentAnimation() == boss->yell; }, 3 * 60));
    for (int frame = 0; frame < 5; ++frame) {
      GameObject* bullet = GameObject::Create("PlayerBullet");
      game->RegisterSpawned(bullet);
      Handle<GameObject> held(bullet);
      Frames(1);
      EXPECT_EQ(!held, row.roarClearsBullets) << "frame " << frame;
    }
    ASSERT_TRUE(StepUntil(
        [&] { return boss->GetState() == BossState::rush && boss->CurrentAnimation() == boss->Gait(); }, 8 * 60));
    // Enraged it charges and goes back running, else walking; well short of its place either way.
    boss->transform().SetPosition(boss->battlePos - Vec3{20, 0, 0});
    const float pace = row.enrages ? boss->rushSpeed : boss->moveSpeed;
    EXPECT_EQ(boss->CurrentAnimation(), row.enrages ? boss->run : boss->walk);
    EXPECT_NEAR(Speed(), -pace, 0.01f);
    boss->state = BossState::goback;
    EXPECT_NEAR(Speed(), pace, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Species, CounterAttack,
                         testing::ValuesIn(Where([](const Boss& b) { return b.counterOn > 0; })),
                         [](const auto& info) { return std::string(info.param.species); });

class Dodge : public LandBossTable {};

TEST_P(Dodge, ArmedOnTheSecondHitItLeapsFromTheNextBullet) {
  const Boss& row = GetParam();
  StartBattle();
  Hit();
  EXPECT_FALSE(boss->dodging);
  Hit();
  EXPECT_TRUE(boss->dodging);
  EXPECT_EQ(Layer(), "NotEnemy");
  EXPECT_EQ(boss->healthPoint, 5);
  // A volley that strikes all the same: it goes on charging either way.
  Hit();
  EXPECT_EQ(boss->healthPoint, row.armedHitsFree ? 5 : 4);
  EXPECT_EQ(boss->GetState(), BossState::rush);
  Frames(40);  // it cannot leap while its hit plays
  BulletNearBoss();
  Frames(2);
  ASSERT_EQ(boss->GetState(), BossState::counter);
  EXPECT_FALSE(boss->dodging);
  EXPECT_NEAR(Speed(), row.leapSpeed, 0.01f);
  const int frames = static_cast<int>(row.hittableAfter * 60);
  Frames(frames - 16);
  EXPECT_EQ(Layer(), "NotEnemy");
  Frames(6);
  EXPECT_EQ(Layer(), "Enemy");
  EXPECT_EQ(boss->GetState(), BossState::rush);
}

INSTANTIATE_TEST_SUITE_P(Species, Dodge,
                         testing::ValuesIn(Where([](const Boss& b) { return b.leapSpeed > 0; })),
                         [](const auto& info) { return std::string(info.param.species); });

}  // namespace
