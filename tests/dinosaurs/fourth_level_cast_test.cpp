// The fourth level's cast on the land-boss core: the Suchomimus's volleys and its dodge, and the
// diplodocus pair's deeds the level script calls.
#include <gtest/gtest.h>

#include "dinosaurs/big_diplodocus.hpp"
#include "dinosaurs/small_diplodocus.hpp"
#include "dinosaurs/suchomimus.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Handed to LevelCastTest as its template argument. Each type belongs with the path of the same
// role, so swapping a creature means changing both its alias and its path.
struct FourthLevelCast {
  using Boss = Suchomimus;
  using Prey = SmallDiplodocus;
  using Supporter = BigDiplodocus;
  static constexpr const char* kBoss = "Dinosaurs/Suchomimus";
  static constexpr const char* kPrey = "Dinosaurs/SmallDiplodocus";
  static constexpr const char* kSupporter = "Dinosaurs/BigDiplodocus";
};

class FourthLevelCastTest : public dino_test::LevelCastTest<FourthLevelCast> {
protected:
  // Places everything before the stage changes, so Battle begins with the boss at battlePos and
  // both targets far off at x = -300. That distance lets a test force rush, or wait seconds in it,
  // without a charge reaching a target and changing the state under test.
  void StartBattle() {
    Frames(1);  // the creatures' Start
    boss->transform().SetPosition(boss->battlePos);
    Vehicle()->transform().SetPosition({-300, 1, 0});
    supporter->transform().SetPosition({-300, 1, 0});
    boss->SetStage(LevelStage::Battle);
    Frames(1);
  }
  std::string Layer() const { return Layers::LayerToName(boss->gameObject().layer()); }
};

// The rows are one continuous fight: health, hitCount, layer and the armed flag carry over from
// row to row, so a row can't be moved or dropped on its own. Health starts at 7, and the seven
// hits that cost something take it through 6, 5, 4, 3, 2, 1 and 0.
TEST_F(FourthLevelCastTest, EverySecondHitArmsADodgeAndHitsWhileArmedCostNothing) {
  Open();
  StartBattle();
  enum Volley { Hit, Miss, Bullet, Wait };
  struct Row {
    Volley in;
    // Forced onto the boss for Hit, Miss and Bullet. Wait rows don't apply it; there it just
    // records the state left by the row before.
    BossState before;  // the state the volley meets
    BossState after;
    // hitCount swings between 1 and 0: the hit that arms the dodge sets it back to 0, so the next
    // costly hit makes it 1 again. The row ending in defeat expects 0 as well.
    int health, hitCount;
    const char* layer;
    bool armed;
  };
  const Row rows[] = {
      {Hit, BossState::rush, BossState::rush, 6, 1, "Enemy", false},
      {Hit, BossState::move, BossState::move, 6, 1, "Enemy", false},      // at its place: no hit
      {Miss, BossState::rush, BossState::rush, 6, 1, "Enemy", false},
      {Hit, BossState::goback, BossState::rush, 5, 0, "NotEnemy", true},  // the second arms the dodge
      {Hit, BossState::rush, BossState::rush, 5, 0, "NotEnemy", true},    // armed: it walks on unharmed
      {Bullet, BossState::rush, BossState::counter, 5, 0, "NotEnemy", false},  // it leaps back
      {Wait, BossState::counter, BossState::rush, 5, 0, "Enemy", false},  // hittable once its roar is over
      {Hit, BossState::rush, BossState::rush, 4, 1, "Enemy", false},
      {Hit, BossState::rush, BossState::rush, 3, 0, "NotEnemy", true},    // the fourth arms it again
      {Bullet, BossState::rush, BossState::counter, 3, 0, "NotEnemy", false},
      {Wait, BossState::counter, BossState::rush, 3, 0, "Enemy", false},
      {Hit, BossState::rush, BossState::rush, 2, 1, "Enemy", false},
      {Hit, BossState::rush, BossState::rush, 1, 0, "NotEnemy", true},
      {Hit, BossState::rush, BossState::rush, 1, 0, "NotEnemy", true},  // armed: even the last costs nothing
      {Bullet, BossState::rush, BossState::counter, 1, 0, "NotEnemy", false},
      {Wait, BossState::counter, BossState::rush, 1, 0, "Enemy", false},
      {Hit, BossState::rush, BossState::defeat, 0, 0, "Enemy", false},
  };
  int step = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(step++);
    switch (r.in) {
      case Hit:
      case Miss:
        boss->state = r.before;
        boss->Face(true);
        boss->OnHit(r.in == Hit);
        // OnHit just marks the volley; health and the return to rush are settled in the frames
        // that follow, so checking at once would be too early.
        Frames(2);
        break;
      case Bullet:
        boss->state = r.before;
        // The boss can't leap while its hit animation plays, and the row before may have started
        // one two frames ago. Putting it back to walking lets the bullet trigger the dodge.
        boss->SetAnimation(boss->walk, true);
        Frames(1);
        BulletNearBoss();
        Frames(3);
        // A second shot in the circle while it leaps does not start a second dodge.
        BulletNearBoss();
        Frames(3);
        break;
      // Four seconds at 60 frames per second, enough for the leap and the roar to end and the
      // layer to return to "Enemy".
      case Wait: Frames(4 * 60); break;
    }
    EXPECT_EQ(boss->GetState(), r.after);
    EXPECT_EQ(boss->healthPoint, r.health);
    EXPECT_EQ(boss->hitCount, r.hitCount);
    EXPECT_EQ(Layer(), r.layer);
    // dodging means armed, not leaping: the Bullet rows expect it false while the state is
    // counter. The layer stays "NotEnemy" through the leap, which is why the two are checked
    // separately.
    EXPECT_EQ(boss->dodging, r.armed);
  }
}

TEST_F(FourthLevelCastTest, BackAtItsPlaceItYellsAndThePreyCowersHalfASecondLater) {
  Open();
  StartBattle();
  prey->Face(true);
  boss->state = BossState::goback;
  // A tenth of a unit short of its place, so the walk back ends within the three frames below and
  // the delay is timed from almost the start.
  boss->transform().SetPosition(boss->battlePos - Vec3{0.1f, 0, 0});
  boss->SetAnimation(boss->walk, true);
  Frames(3);
  EXPECT_EQ(boss->GetState(), BossState::move);
  EXPECT_GT(prey->transform().localScale().x, 0) << "not yet";
  // With the three frames before, 33 have passed, or 0.55 s: just beyond the half second.
  Frames(30);
  EXPECT_LT(prey->transform().localScale().x, 0) << "it faces the boss";
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->fright);
  Frames(60);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);
}

TEST_F(FourthLevelCastTest, TheCarrierWalksToTheCarGripsItAndSetsItDownOncePerCarry) {
  Open();
  Frames(1);
  GameObject* wall = GameObject::Create("Wall");
  wall->SetActive(false);
  GameObject* car = Vehicle();
  // Remembered before the grip, because the carry changes the car's parent and the test must
  // recognise the return to this one.
  GameObject* home = car->parent();
  supporter->transform().SetPosition({VehicleX() + 12, 0, 0.3f});
  // A negative x scale faces left, towards the car 12 units away.
  supporter->transform().SetLocalScale({-supporter->scaleSize, supporter->scaleSize, 1});
  const float from = supporter->transform().position().x;
  supporter->WalkToVehicle(car);
  EXPECT_TRUE(supporter->gameObject().activeSelf());
  // Two seconds and one frame, by which time the walk has covered moveDistance and the grip is in
  // place. The car's parent changes later, in CarryVehicle.
  Frames(121);
  EXPECT_NEAR(supporter->transform().position().x, from - supporter->moveDistance, 0.01f);
  EXPECT_EQ(supporter->draggedBody.get(), car);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->drag);

  // Two carries; each lets go once, and the load goes home each time.
  for (int carry = 0; carry < 2; ++carry) {
    SCOPED_TRACE(carry);
    int partings = 0;
    const float carX = VehicleX();
    supporter->CarryVehicle(wall);
    EXPECT_EQ(car->parent(), supporter->mouth.get());
    for (int f = 0; f < 100; ++f) {
      GameObject* before = car->parent();
      Frames(1);
      // Adds 1 in a frame that begins with the car in the mouth and ends with it at home. A second
      // grab and release within the same carry would make the total 2, which a check of the final
      // parent alone would miss.
      partings += before == supporter->mouth.get() && car->parent() == home;
      EXPECT_TRUE(car->parent() == home || car->parent() == supporter->mouth.get());
    }
    EXPECT_EQ(partings, 1);
    EXPECT_EQ(car->parent(), home);
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_NEAR(VehicleX() - carX, supporter->moveDistance, 0.3f);
    EXPECT_FALSE(supporter->carrying());
    EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->tired);
    wall->SetActive(false);
    // Moves the carrier back by one moveDistance for the next pass. The car stays where it was set
    // down, so carX is read afresh in each pass.
    supporter->transform().SetPosition(supporter->transform().position() - Vec3{float(supporter->moveDistance), 0, 0});
  }
}

TEST_F(FourthLevelCastTest, TheYoungOneFlinchesAndQuakesAndTheBigOneIsStunnedThenRunsInFacingRight) {
  Open();
  Frames(1);
  prey->Face(true);
  prey->Frighten();
  EXPECT_LT(prey->transform().localScale().x, 0);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->fright);
  Frames(90);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake) << "then it quakes, looping";
  // A second look a full second later tells a looping quake from one that plays once and gives way
  // to another animation.
  Frames(60);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->quake);

  supporter->gameObject().SetActive(true);
  supporter->KnockBack(2.5f);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->hurt);
  Frames(90);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->tired);
  supporter->Act();
  // Three seconds counted from Act, plus two frames of margin.
  Frames(3 * 60 + 2);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle) << "recovered 3 s after the boss is done";
  // Turned left on purpose, so the positive scale checked below can come from EnterPursuit alone.
  // No frame runs in between: the call itself must turn it and start the run.
  supporter->transform().SetLocalScale({-supporter->scaleSize, supporter->scaleSize, 1});
  supporter->EnterPursuit(Vec3{VehicleX() + 10, 1, 0}, 0);
  EXPECT_GT(supporter->transform().localScale().x, 0) << "it runs in facing right";
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->run);
}

}  // namespace
