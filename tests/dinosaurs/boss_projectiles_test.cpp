/*
 * Fires the boss's bubbles and drops its slime in the level scene, building each object from bare
 * components instead of a game template. Bubbles are followed through three traces: strikes in the
 * level's log, burst effects counted by their spinner component, and handles that turn false once
 * the object is destroyed. Slime is judged by its animation and by how long it lasts.
 */
#include <gtest/gtest.h>

#include "core/demo_ticker.hpp"
#include "dinosaurs/boss_bullet.hpp"
#include "dinosaurs/green_mucus.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class BossProjectilesTest : public dino_test::FirstLevelTest {
protected:
  BossBullet* Bubble(Vec3 at, bool strikes) {
    GameObject* o = GameObject::Create("Bubble");
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* shape = o->AddComponent<CircleCollider2D>();
    shape->SetRadius(0.15f);
    shape->SetTrigger(true);
    auto* b = o->AddComponent<BossBullet>();
    b->speed = 10;
    // Bursts() counts copies of this marker, so a bubble without it would burst unseen.
    b->baozha = TemplateRef{"Prefabs/Test/Marker"};
    b->Arm(strikes);
    return b;
  }
  // Its collider is solid, unlike the bubble's trigger, and it stays where it is put.
  GameObject* Block(const char* name, Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    o->AddComponent<BoxCollider2D>();
    return o;
  }
  /// Burst effects made so far (the test template spins).
  static int Bursts() { return static_cast<int>(FindObjectsOfType<DemoSpinner>().size()); }
};

TEST_F(BossProjectilesTest, AStrikingBubbleReportsOneStrikeAndBurstsAPassingOneHitsTheStoneBehind) {
  Open();
  // Level with the car's body, above its wheel.
  const Vec3 car = Vehicle()->transform().position() + Vec3{0, 0.3f, 0};
  Vehicle()->GetComponent<Collider2D>()->SetEnabled(true);  // as from OnStage on
  GameObject* stone = Block("Stone", car + Vec3{6, 0, 0});
  int breaks = 0;
  // Listens for the message a bubble sends to what it hits, so no breakable component is needed.
  stone->GetComponent<BoxCollider2D>()->OnMessage("Break", [&](const std::any&) { ++breaks; });
  const int before = Strikes();

  Handle<BossBullet> striking(Bubble(car + Vec3{-2, 0, 0}, true));
  Frames(30);
  EXPECT_FALSE(striking);
  EXPECT_EQ(Strikes(), before + 1);  // body and wheel together are one strike
  EXPECT_EQ(Bursts(), 1);

  Handle<BossBullet> passing(Bubble(car + Vec3{-2, 0, 0}, false));
  // At a steady speed of 10 the bubble covers about 3.3 units in 20 frames, which takes it from 2
  // left of the car to 1.3 right of it. The stone at 6 is reached during the next 40.
  Frames(20);
  ASSERT_TRUE(passing);  // through the vehicle untouched
  EXPECT_EQ(Strikes(), before + 1);
  Frames(40);
  EXPECT_FALSE(passing);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(Bursts(), 2);
}

TEST_F(BossProjectilesTest, ABubbleThatRunsOutOfLifeBurstsWhereItEnds) {
  Open();
  const int before = Strikes();
  // High above the scene nothing is in the way, so only its lifetime can end it.
  BossBullet* b = Bubble({0, 30, 0}, true);
  b->liftTime = 0.5f;
  // At 0.125, halfway between the two keys, the factor is halfway from 0 to 2, so 1; past the last
  // key it stays at 2.
  b->curve = {{0, 0}, {0.25f, 2}};
  EXPECT_FLOAT_EQ(b->SpeedFactor(0.125f), 1);
  EXPECT_FLOAT_EQ(b->SpeedFactor(3), 2);
  Handle<BossBullet> h(b);
  // Half a second is 30 frames, with two to spare.
  Frames(32);
  EXPECT_FALSE(h);
  EXPECT_EQ(Bursts(), 1);
  EXPECT_EQ(Strikes(), before);
}

TEST_F(BossProjectilesTest, SlimeSettlesOnTheGroundOrBurstsAndFades) {
  Open();
  for (bool ground : {true, false}) {
    SCOPED_TRACE(ground);
    GameObject* o = GameObject::Create("Slime");
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->Load("quadruped_herbivore");
    auto* mucus = o->AddComponent<GreenMucus>();
    // These names are borrowed from the herbivore's skeleton loaded above; the test only needs
    // three animations that exist there.
    mucus->ground = "idle";
    mucus->burst = "hit";
    mucus->disappear = "defeat";
    mucus->Land(ground);
    EXPECT_EQ(s->CurrentAnimationName(), ground ? "idle" : "hit");
    Handle<GameObject> h(o);
    // Together with the four frames below this brackets the end: slime on the ground goes after
    // about 60 frames, burst slime after about 120.
    Frames(ground ? 58 : 118);
    EXPECT_TRUE(h);
    Frames(4);
    EXPECT_FALSE(h);
  }
}

}  // namespace
