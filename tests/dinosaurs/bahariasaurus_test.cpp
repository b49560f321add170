/*
 * Plays the land boss headless, with the shared fixture supplying the scene, its targets and the
 * frame stepping. A test opens the level, gives the new creatures one frame to start, places boss
 * and targets, then sets a stage or a state by hand and reads the boss's public fields after a
 * number of frames. Times are written as seconds times 60, one frame being a sixtieth of a second.
 * Hit tests keep the targets out of reach so that the boss stays in its rush, while attack tests
 * put them close and record each finished attack.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/layers.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class BahariasaurusTest : public dino_test::FirstLevelTest {
protected:
  /// The boss at its battle place in stage Battle, its targets parked far to the left.
  void StartBattle() {
    Frames(1);  // the creatures' Start
    boss->transform().SetPosition(boss->battlePos);
    // The distance has to outlast the test: if the boss came within reach it would leave rush for
    // an attack, and the states expected in the rows would no longer hold.
    Vehicle()->transform().SetPosition({-300, 1, 0});
    if (SupporterController* s = level->supporter.get()) s->transform().SetPosition({-300, 1, 0});
    boss->SetStage(LevelStage::Battle);
    Frames(1);
  }
  // Returns a std::string, so comparing it with a row's const char* compares the text and not the
  // pointers, and a failure prints the layer's name.
  std::string Layer() const { return Layers::LayerToName(boss->gameObject().layer()); }
};

TEST_F(BahariasaurusTest, HitSequence) {
  Open();
  StartBattle();
  enum Volley { Hit, Miss, Bullet, Wait };
  struct Row {
    Volley in;
    BossState state;
    int health, hitCount;
    const char* layer;
    bool armed;
  };
  // Each row goes on from where the one before left the boss, so rows cannot be reordered or
  // dropped alone. Health starts at 7 and loses one per Hit; hitCount runs 1, 0, 1, 0, and the
  // layer turns to NotEnemy whenever it falls back to 0.
  const Row rows[] = {
      {Hit, BossState::rush, 6, 1, "Enemy", false},
      {Hit, BossState::rush, 5, 0, "NotEnemy", true},  // every second hit arms the dodge
      {Miss, BossState::rush, 5, 0, "NotEnemy", true},
      {Bullet, BossState::counter, 5, 0, "NotEnemy", false},  // it jumps away
      {Wait, BossState::rush, 5, 0, "Enemy", false},         // hittable again once its roar is over
      {Hit, BossState::rush, 4, 1, "Enemy", false},
      {Hit, BossState::rush, 3, 0, "NotEnemy", true},
      {Bullet, BossState::counter, 3, 0, "NotEnemy", false},
      {Wait, BossState::rush, 3, 0, "Enemy", false},
      {Hit, BossState::rush, 2, 1, "Enemy", false},
      {Hit, BossState::rush, 1, 0, "NotEnemy", true},
      {Hit, BossState::defeat, 0, 0, "NotEnemy", true},  // the seventh counted hit
  };
  int step = 0;
  for (const Row& r : rows) {
    // Puts the row's index, from 0, into the failure message, since all rows share the same
    // checks.
    SCOPED_TRACE(step++);
    switch (r.in) {
      case Hit:
      case Miss:
        boss->OnHit(r.in == Hit);
        Frames(2);
        break;
      case Bullet:
        Frames(40);  // the bullet comes once the hit has played: it cannot dodge while hit
        // The bullet lives 0.2 seconds, about 12 frames, so the checks three frames later run
        // while it is still beside the boss.
        BulletNearBoss();
        Frames(3);
        break;
      // Has to be longer than the counter and its roar, because the next checks want the boss
      // rushing again on the Enemy layer.
      case Wait: Frames(4 * 60); break;
    }
    EXPECT_EQ(boss->GetState(), r.state);
    EXPECT_EQ(boss->healthPoint, r.health);
    EXPECT_EQ(boss->hitCount, r.hitCount);
    EXPECT_EQ(Layer(), r.layer);
    EXPECT_EQ(boss->dodging, r.armed);
  }
  EXPECT_TRUE(log_->Contains("Boss受到攻击"));
}

TEST_F(BahariasaurusTest, VolleysOutsideRushCounterAndGobackCostNothing) {
  Open();
  StartBattle();
  // Writing the state directly lets OnHit meet a boss in move, and below in attack, without
  // playing the battle up to that point. Health must stay at its starting 7 both times.
  boss->state = BossState::move;
  boss->OnHit(true);
  Frames(1);
  EXPECT_EQ(boss->healthPoint, 7);
  boss->state = BossState::attack;
  boss->OnHit(true);
  Frames(1);
  EXPECT_EQ(boss->healthPoint, 7);
}

TEST_F(BahariasaurusTest, AHitInThePursuitCostsNoHealthAndMakesItCatchUp) {
  Open();
  Frames(1);
  boss->SetStage(LevelStage::Pursuit);
  // No frame passes between this call and the three checks, so the flag and the animation have to
  // be set inside OnHit itself.
  boss->OnHit(true);
  EXPECT_EQ(boss->healthPoint, 7);
  EXPECT_TRUE(boss->catchingUp);
  EXPECT_EQ(boss->CurrentAnimation(), boss->hit);
  // While the hit plays it stands still.
  float x = boss->transform().position().x;
  // Must stay shorter than the hit animation; once that ends the boss may run on and x would
  // change.
  Frames(5);
  EXPECT_FLOAT_EQ(boss->transform().position().x, x);
}

/// Each attack in turn: whom it went for, the strikes reported so far, and where both targets stand
/// once the boss is back at its place.
struct Attack {
  bool atVehicle;
  // A running total for the whole fight, not the strikes of this attack alone.
  int strikes;
  // supporterX is 0 when the level has no supporter.
  float vehicleX, supporterX;
};

class AttackTest : public BahariasaurusTest {
protected:
  // Watches the state frame by frame: the first frame in attack opens a record and the next frame
  // in move closes it. It gives up after 200 seconds and then returns fewer records than asked
  // for, so callers must check the size first.
  std::vector<Attack> Fight(int attacks) {
    Frames(1);
    // Lies left of both targets, which leaves room for the push-backs: the vehicle starts at 125
    // and can be driven 10 units before it stands here.
    boss->playerBoundary = 115;
    boss->transform().SetPosition(boss->battlePos);
    Vehicle()->transform().SetPosition({125, 1, 0});
    if (SupporterController* s = level->supporter.get()) {
      // The supporter starts hidden, so it has to be switched on to take part.
      s->gameObject().SetActive(true);
      s->transform().SetPosition({135, 1, 0});
    }
    boss->SetStage(LevelStage::Battle);
    std::vector<Attack> seen;
    bool attacking = false, atVehicle = false;
    for (int frame = 0; frame < 200 * 60 && static_cast<int>(seen.size()) < attacks; ++frame) {
      Frames(1);
      if (!attacking && boss->GetState() == BossState::attack) {
        attacking = true;
        // Noted once, on entering the attack, so a later change of targetPlayer cannot alter the
        // record. Without a supporter of its own the boss counts as going for the vehicle whatever
        // targetPlayer says.
        atVehicle = boss->targetPlayer || !boss->supporter;
      }
      if (attacking && boss->GetState() == BossState::move) {  // back at its place
        attacking = false;
        SupporterController* s = level->supporter.get();
        seen.push_back({atVehicle, Strikes(), VehicleX(), s ? s->transform().position().x : 0});
      }
    }
    return seen;
  }
};

TEST_F(AttackTest, SupporterThenVehicleInTurnWithPushBacks) {
  Open();
  auto seen = Fight(5);
  // A fight that ran out of time would otherwise compare only the attacks it saw and could pass.
  ASSERT_EQ(seen.size(), 5u);
  // The supporter is knocked back by 1 + repel (and moved on by its hop); after two strikes at the
  // vehicle it is no longer knocked back and the vehicle goes to playerBoundary.
  const float hop = 1, knock = 1 + 2.5f;
  // With hop 1 and knock 3.5 the supporter goes 135, 132.5, 130. In the fifth attack it hops 1 and
  // is knocked back only 1, so it stays at 130. The vehicle goes 125, 122.5, 115, and strikes rise
  // only in the rows aimed at it.
  const Attack expected[] = {
      {false, 0, 125, 135 + hop - knock},
      {true, 1, 122.5f, 135 + hop - knock},
      {false, 1, 122.5f, 135 + 2 * (hop - knock)},
      {true, 2, 115, 135 + 2 * (hop - knock)},
      {false, 2, 115, 135 + 3 * hop - 2 * knock - 1},
  };
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].atVehicle, expected[i].atVehicle);
    EXPECT_EQ(seen[i].strikes, expected[i].strikes);
    EXPECT_NEAR(seen[i].vehicleX, expected[i].vehicleX, 0.05f);
    EXPECT_NEAR(seen[i].supporterX, expected[i].supporterX, 0.05f);
  }
  EXPECT_EQ(boss->strikeCount, 2);
}

TEST_F(AttackTest, WithASupporterOfAnotherClassEveryAttackGoesForTheVehicle) {
  Open(false);
  auto seen = Fight(3);
  ASSERT_EQ(seen.size(), 3u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(seen[i].atVehicle);
    EXPECT_EQ(seen[i].strikes, static_cast<int>(i) + 1);  // one strike result per attack
  }
}

TEST_F(BahariasaurusTest, TheDefeatedBossRunsPastTheVehicleBeforeTheBattleEnds) {
  Open();
  StartBattle();
  // Brings the vehicle back from StartBattle's far parking place, so the fleeing boss can pass it
  // within the 20 seconds allowed below.
  Vehicle()->transform().SetPosition({130, 1, 0});
  // One health point left makes the next counted hit the defeating one.
  boss->healthPoint = 1;
  boss->OnHit(true);
  Frames(2);
  ASSERT_EQ(boss->GetState(), BossState::defeat);
  ASSERT_TRUE(StepUntil([&] { return game->GetStage() == LevelStage::EndBattle; }, 20 * 60));
  EXPECT_LT(boss->transform().position().x, VehicleX());
  EXPECT_FALSE(boss->inBattle);
  Frames(4 * 60 + 2);
  // The boss is switched off, not destroyed, so its pointer can still be read here.
  EXPECT_FALSE(boss->gameObject().activeSelf());
}

TEST_F(BahariasaurusTest, EachPathMoveTakesTheNextThreePoints) {
  Open();
  Frames(1);
  std::vector<Handle<GameObject>> points;
  for (int i = 0; i < 7; ++i) {
    GameObject* p = GameObject::Create(fmt::format("P{}", i));
    // Gives (10, 1), (20, 2), (30, 1) and so on up to (70, 1). Seven points make two full moves of
    // three, ending at x 30 and x 60, with one left over.
    p->transform().SetPosition({10.0f * (i + 1), 1.0f + i % 2, 0});
    points.emplace_back(p);
  }
  boss->paths = points;
  boss->MoveAlongPath(1, true, "");
  // The index moves on when the move starts, before any frame has been played.
  EXPECT_EQ(boss->pathIndex, 3);
  // A one second move takes 60 frames; the other ten are slack.
  Frames(70);
  EXPECT_NEAR(boss->transform().position().x, 30, 0.01f);
  EXPECT_EQ(boss->transform().localScale().x, -1);  // faces left at the end
  boss->MoveAlongPath(0.5f, false, boss->run);
  Frames(40);
  EXPECT_NEAR(boss->transform().position().x, 60, 0.01f);
  EXPECT_EQ(boss->transform().localScale().x, 1);
  // One point left: a log line, and the boss stays.
  boss->MoveAlongPath(0.5f, false, "");
  Frames(40);
  EXPECT_NEAR(boss->transform().position().x, 60, 0.01f);
  EXPECT_TRUE(log_->Contains("a move needs three"));
  boss->MoveAlongPath(0.5f, false, "");  // used up: nothing at all
  // The leftover point is used up as well, so the index ends at the list's size.
  EXPECT_EQ(boss->pathIndex, 7);
}

TEST_F(BahariasaurusTest, ScriptedRoarCallsBothCallbacksOnceItSettles) {
  Open();
  Frames(1);
  std::vector<std::string> calls;
  // The routine runs up to its first wait inside this call, which is why "before" is already
  // recorded on the next line with no frame played.
  level->StartRoutine(boss->PerformScriptedAction([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); }));
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }, 5 * 60));
  EXPECT_EQ(boss->CurrentAnimation(), boss->idle);
}

TEST_F(BahariasaurusTest, AppearanceEndsInExplorationAfterItsPathMove) {
  Open();
  Frames(1);
  int landed = 0;
  level->StartRoutine(boss->Appear([&] { ++landed; }));
  EXPECT_EQ(boss->CurrentAnimation(), boss->sigh);
  Frames(static_cast<int>(2.6 * 60));
  EXPECT_EQ(landed, 1);
  ASSERT_TRUE(StepUntil([&] { return game->GetStage() == LevelStage::Exploration; }, 10 * 60));
  EXPECT_EQ(boss->pathIndex, 3);
}

TEST_F(BahariasaurusTest, AnEntranceWhoseBossIsGoneEndsQuietly) {
  Open();
  Frames(1);
  int landed = 0;
  // The level runs this routine, not the boss, so it lives on after the boss is destroyed and has
  // to notice that by itself.
  level->StartRoutine(boss->Appear([&] { ++landed; }));
  Frames(60);  // waiting in its first pause
  Destroy(&boss->gameObject());
  // Well past the 2.6 seconds within which the landing callback comes in a normal entrance.
  Frames(6 * 60);
  EXPECT_EQ(landed, 0);
  EXPECT_NE(game->GetStage(), LevelStage::Exploration);
}

}  // namespace
