// The sixth level's cast on the land-boss core: the Ceratosaurus's volleys, its roar and gasp, its
// head-butt at the meteorite, and the maiasaura pair's deeds the level script calls.
#include <gtest/gtest.h>

#include "dinosaurs/big_maiasaura.hpp"
#include "dinosaurs/ceratosaurus.hpp"
#include "dinosaurs/small_maiasaura.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

struct SixthLevelCast {
  using Boss = Ceratosaurus;
  using Prey = SmallMaiasaura;
  using Supporter = BigMaiasaura;
  static constexpr const char* kBoss = "Dinosaurs/Ceratosaurus";
  static constexpr const char* kPrey = "Dinosaurs/SmallMaiasaura";
  static constexpr const char* kSupporter = "Dinosaurs/BigMaiasaura";
};

class SixthLevelCastTest : public dino_test::LevelCastTest<SixthLevelCast> {
protected:
  // The added half rounds to the nearest frame at 60 a second, so 0.2 s is 12 frames; a bare cast
  // would lose a frame whenever the product falls just below a whole number.
  void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // The body starts out of the simulation, so the rock stays where it is put until the butt, or
  // the test itself, switches it on.
  Rigidbody2D* Rock(const std::string& name, Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetSimulated(false);
    o->AddComponent<CircleCollider2D>();
    return body;
  }
};

TEST_F(SixthLevelCastTest, EveryThirdSurvivedHitRoarsAndGaspsAndTheSeventhDefeatsIt) {
  Open();
  StartBattle();
  // Each row gives the state before the volley, whether it hits, then the expected state, health
  // and hit count. Seven rows cost health, taking it from 7 to 0; the count runs 1, 2, 0 and again
  // 1, 2, 0, and the last hit defeats it without being counted.
  ExpectVolleys({
      {BossState::rush, true, BossState::rush, 6, 1},
      {BossState::move, true, BossState::move, 6, 1},    // at its place: no hit
      {BossState::attack, true, BossState::attack, 6, 1},
      {BossState::rush, false, BossState::rush, 6, 1},   // a miss
      {BossState::goback, true, BossState::rush, 5, 2},  // facing left on the way back: rush
      {BossState::rush, true, BossState::counter, 4, 0},  // the third: the roar, counted afresh
      {BossState::counter, true, BossState::rush, 3, 1},  // gasping, it takes hits
      {BossState::rush, true, BossState::rush, 2, 2},
      {BossState::rush, true, BossState::counter, 1, 0},  // the sixth
      {BossState::rush, true, BossState::defeat, 0, 0},
  });
}

TEST_F(SixthLevelCastTest, ItsRoarBlowsShotsAwayAndItGaspsFallTimeBeforeItChargesAgain) {
  Open();
  StartBattle();
  // Two hits already counted make the next one the third, so a single OnHit brings the counter
  // without playing the earlier volleys.
  boss->hitCount = 2;
  boss->state = BossState::rush;
  boss->Face(true);
  boss->OnHit(true);
  Frames(1);
  ASSERT_EQ(boss->GetState(), BossState::counter);
  // Polls for the yell because another animation may come first; the assertion after the loop
  // tells a yell that came from a search that ran out at 90 frames.
  for (int i = 0; i < 90 && boss->CurrentAnimation() != boss->yell; ++i) Frames(1);
  ASSERT_EQ(boss->CurrentAnimation(), boss->yell);
  GameObject* shot = GameObject::Create("CarShot");
  game->RegisterSpawned(shot);
  // The handle turns false once its object is destroyed, where the raw pointer would dangle.
  Handle<GameObject> held(shot);
  Frames(2);
  EXPECT_FALSE(held) << "the roar clears the shot in flight";
  int frames = 0;
  for (; frames < 10 * 60 && boss->CurrentAnimation() != boss->gasp; ++frames) Frames(1);
  ASSERT_EQ(boss->CurrentAnimation(), boss->gasp);
  // Brackets the end of the gasp: 0.1 s short of fallTime it must still hold, and 0.1 s past it
  // the boss must be charging.
  RunFor(boss->fallTime - 0.1);
  EXPECT_EQ(boss->GetState(), BossState::counter) << "still gasping";
  RunFor(0.2);
  EXPECT_EQ(boss->GetState(), BossState::rush);
}

TEST_F(SixthLevelCastTest, TheHeadbuttLaunchesTheMeteoriteAndTheMotherTakesItDizzy) {
  Open();
  Frames(1);
  const Vec3 at = boss->transform().position();
  Rigidbody2D* rock = Rock("Meteorite", at + Vec3{-3, 1, 0});
  // Set before the routine starts, since the head-butt works on the rock held here.
  boss->meteorite = rock;
  level->StartRoutine(boss->MeteorHeadbutt());
  Frames(1);
  EXPECT_EQ(boss->CurrentAnimation(), boss->head);
  // With the frame already run this is 31 frames, about 0.52 s, and the next wait brings it to 43,
  // about 0.72 s, so the two checks lie either side of the butt.
  RunFor(0.5);
  EXPECT_FALSE(rock->simulated()) << "the butt lands at 0.6 s";
  RunFor(0.2);
  EXPECT_TRUE(rock->simulated());
  EXPECT_LT(rock->velocity().x, 0) << "towards the car, on the left";
  EXPECT_GT(rock->velocity().y, 0);
  // A stage other than Exploration, so that finding Exploration below proves the routine itself
  // handed control back.
  game->SetStage(LevelStage::CrossShow);
  RunFor(2.3);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration) << "2 s after the run-off the child drives on";

  // The mother walks out at her speed until the meteorite reaches her.
  supporter->transform().SetPosition({0, 1, 0});
  supporter->Show();
  EXPECT_TRUE(supporter->walking);
  RunFor(1);
  EXPECT_NEAR(supporter->transform().position().x, supporter->speed, 0.1f);
  // A meteorite rolling into her, through the physics.
  const Vec3 her = supporter->transform().position();
  // Starts 6 units ahead of her and closes at 10 a second without gravity, so it meets her within
  // the next second even if she stood still.
  Rigidbody2D* other = Rock("Meteorite (piece)", her + Vec3{6, 1.5f, 0});
  other->gameObject().SetLayer(Layers::NameToLayer("Ignore Player"));
  other->SetGravityScale(0);
  other->SetSimulated(true);
  other->SetVelocity({-10, 0});
  RunFor(1);
  EXPECT_FALSE(supporter->walking) << "she takes the meteorite";
  EXPECT_TRUE(other->simulated()) << "the rock breaks loose";
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->dizzy);
  Rigidbody2D* pebble = Rock("Pebble", {0, 0, 0});
  // The meteorite has cleared the flag, so it is raised again by hand; the handler is then called
  // directly with a rock of another name, without the physics.
  supporter->walking = true;
  supporter->OnTriggerEnter2D(*pebble->GetComponent<CircleCollider2D>());
  EXPECT_TRUE(supporter->walking) << "only a meteorite stops her";
  supporter->StopRunning();
  EXPECT_FALSE(supporter->walking);
  EXPECT_EQ(supporter->skeleton->CurrentAnimationName(), supporter->idle);
}

}  // namespace
