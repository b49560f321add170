// The cave reef's props on their own: falling rocks, patrolling reef fish, the chasing fish's
// patrol and exit, the fish skeleton's jaw and the sea flower.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "environment/colourful_fish.hpp"
#include "environment/enchodus.hpp"
#include "environment/falling_rocks.hpp"
#include "environment/fish_bone.hpp"
#include "environment/flower_plant.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// The props are built bare and the tests call their collision and trigger callbacks by hand, so
// each test chooses which touch happens and when. Frames then runs the timed parts, at sixty
// frames to a second.
class CaveReefPropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng().GetSystem<RenderSystem>()->SetDrawPixels(false);  // nobody looks at these frames
    App::GetInstance();
  }
  // The collider is part of the helper because Touch and the trigger tests fetch it back with
  // GetComponent. Tag and layer are set separately since the props judge by one or the other: a
  // rock by the layer, the jaw and the flower by the tag.
  static GameObject* Tagged(const std::string& tag, Vec3 at, const std::string& layer = "Default") {
    GameObject* o = GameObject::Create(tag);
    o->SetTag(tag);
    o->SetLayer(Layers::NameToLayer(layer));
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider2D>();
    return o;
  }
  // Fills in who was touched and nothing else. The rigidbody field keeps its default, so a
  // callback that reads the other body's speed needs it set by the test.
  static Collision2D Touch(GameObject* other) {
    Collision2D c;
    c.gameObject = other;
    c.transform = &other->transform();
    c.collider = other->GetComponent<Collider2D>();
    return c;
  }
  /// A rock held above the seabed; big ones carry pieces.
  static FallingRocks* Rock(bool big) {
    GameObject* o = GameObject::Create("rock");
    o->SetLayer(Layers::NameToLayer("Obstacle"));
    o->transform().SetPosition({0, 5, 0});
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>();
    o->AddComponent<SpriteRenderer>();
    if (big)
      for (int i = 0; i < 2; ++i) {
        // The pieces are in place before FallingRocks is added, so the component finds them
        // whenever it looks. Each has its own body, which lets it fall apart from the rock, and a
        // renderer to fade.
        GameObject* piece = GameObject::Create("piece");
        piece->SetParent(o);
        piece->AddComponent<Rigidbody2D>();
        piece->AddComponent<SpriteRenderer>();
      }
    auto* rock = o->AddComponent<FallingRocks>();
    // Set after AddComponent but before the caller's first Frames, so the first frame already sees
    // the right kind of rock.
    rock->big = big;
    return rock;
  }
  static Rigidbody2D* Body(Component* c) { return c->GetComponent<Rigidbody2D>(); }
};

TEST_F(CaveReefPropsTest, ARockHangsUntilDroppedIgnoresContactsTillThenAndGoesAfterItLands) {
  FallingRocks* rock = Rock(false);
  Frames(1);
  EXPECT_EQ(Body(rock)->constraints(), kFreezeAll);
  Handle<GameObject> held(&rock->gameObject());
  GameObject* seabed = Tagged("Untagged", {0, -5, 0}, "Obstacle");
  rock->OnCollisionEnter2D(Touch(seabed));
  // Ten seconds is longer than the nine a landed rock lasts, so a countdown wrongly begun by the
  // contact above would show here.
  Frames(60 * 10);
  ASSERT_TRUE(held) << "a rock never dropped ignores contacts";
  EXPECT_EQ(rock->gameObject().layer(), Layers::NameToLayer("Obstacle"));

  rock->Drop();
  EXPECT_EQ(Body(rock)->constraints(), kConstraintsNone);
  // Dropped now, but this touch is on the Default layer and not tagged Player, so it must not
  // count as landing.
  rock->OnCollisionEnter2D(Touch(Tagged("Cloud", {0, -5, 0})));
  EXPECT_EQ(rock->gameObject().layer(), Layers::NameToLayer("Obstacle")) << "neither player nor obstacle";
  rock->OnCollisionEnter2D(Touch(seabed));
  EXPECT_EQ(rock->gameObject().layer(), Layers::NameToLayer("Ignore Player"));
  // 530 frames is just short of the 540 that make nine seconds, and the next 20 bring it to 550.
  // The end may therefore fall up to ten frames either side without failing the test.
  Frames(60 * 9 - 10);
  EXPECT_TRUE(held);
  Frames(20);
  EXPECT_FALSE(held) << "gone 9 s after it landed";
}

TEST_F(CaveReefPropsTest, ABigRockBurstsIntoItsPiecesOnAnObstacle) {
  FallingRocks* rock = Rock(true);
  Frames(1);
  std::vector<Rigidbody2D*> pieces;
  // The search also returns the rock's own body, which must be left out: it is not a piece, and it
  // would spoil the count of two.
  for (Rigidbody2D* b : rock->GetComponentsInChildren<Rigidbody2D>(true))
    if (b != Body(rock)) pieces.push_back(b);
  ASSERT_EQ(pieces.size(), 2u);
  for (Rigidbody2D* p : pieces) EXPECT_FALSE(p->simulated());
  rock->Drop();
  rock->OnCollisionEnter2D(Touch(Tagged("Untagged", {0, -5, 0}, "Obstacle")));
  for (Rigidbody2D* p : pieces) EXPECT_TRUE(p->simulated());
  EXPECT_FALSE(rock->GetComponent<CircleCollider2D>()->enabled());
  // 485 frames, five past eight seconds, is enough for the pieces to fade out. The loop below
  // still reads through the rock, so this wait must not outlast the rock itself.
  Frames(60 * 8 + 5);
  for (SpriteRenderer* s : rock->GetComponentsInChildren<SpriteRenderer>(true)) EXPECT_LT(s->color.a, 0.01f);
}

TEST_F(CaveReefPropsTest, AReefFishPatrolsItsLowerBandThenFleesUpAndPatrolsTheUpperBandForGood) {
  GameObject* o = GameObject::Create("reef fish");
  o->transform().SetPosition({10, 0, 0});
  auto* fish = o->AddComponent<ColourfulFish>();
  fish->speed = 5;
  fish->leftDown = 8;
  fish->rightDown = 12;
  fish->leftUp = -15;
  fish->rightUp = -5;
  float lo = 100, hi = -100;
  // The lower band is 4 wide, so at speed 5 a round trip of 8 units takes 1.6 s and four seconds
  // touch both ends more than once. A frame moves the fish about 0.08, which is why 0.15 is enough
  // slack for overshooting a bound.
  for (int i = 0; i < 60 * 4; ++i, Frames(1)) {
    lo = std::min(lo, o->transform().position().x);
    hi = std::max(hi, o->transform().position().x);
  }
  EXPECT_NEAR(lo, 8, 0.15f);
  EXPECT_NEAR(hi, 12, 0.15f);
  const Vec3 from = o->transform().position();
  fish->Flee();
  EXPECT_EQ(o->transform().rotation(), -45);
  // A positive x scale faces left, the way it flees, whichever way it was swimming when Flee was
  // called.
  EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1}));
  Frames(60 * 10 + 2);
  EXPECT_EQ(o->transform().rotation(), 0);
  // The two extra frames let patrol resume and carry the fish up to 0.17 along x, hence the slack
  // of 0.3.
  EXPECT_LT(Vec3::Distance(o->transform().position(), from + Vec3{-20, 20, 0}), 0.3f);
  lo = 100, hi = -100;
  // Fleeing from between 8 and 12 ends between -12 and -8, already inside the upper band. Six
  // seconds at speed 5 is 30 units, more than the 20 of a full round trip, so the far left end
  // must be reached.
  for (int i = 0; i < 60 * 6; ++i, Frames(1)) {
    lo = std::min(lo, o->transform().position().x);
    hi = std::max(hi, o->transform().position().x);
  }
  EXPECT_GE(lo, -15 - 0.15f);
  EXPECT_LE(hi, -5 + 0.15f);
  EXPECT_LT(lo, -14) << "it swims the whole upper band";
}

TEST_F(CaveReefPropsTest, AnEnchodusPatrolsAtHalfSpeedAndALeavingOneGoesAtItsEnd) {
  GameObject* o = GameObject::Create("enchodus");
  o->transform().SetPosition({50, 0, 0});
  auto* fish = o->AddComponent<Enchodus>();
  fish->left = 48;
  fish->right = 52;
  Frames(1);
  EXPECT_EQ(fish->state(), EnchodusState::idle);
  const float x = o->transform().position().x;
  Frames(30);
  // The first half is the patrol's share of speed, the second is the time: 30 frames are half a
  // second.
  EXPECT_NEAR(o->transform().position().x - x, fish->speed * 0.5f * 0.5f, 0.05f) << "right at half speed";
  ASSERT_TRUE(StepUntil([&] { return !fish->facingRight(); }, 60 * 3)) << "it turns at its right bound";
  // A tilt is put on by hand so that the check after Leave proves it levels the fish, not that it
  // was level anyway.
  o->transform().SetRotation(20);
  fish->Leave();
  EXPECT_EQ(o->transform().rotation(), 0);
  // The object is destroyed during the wait below, so it is watched through a handle; o must not
  // be used after that.
  Handle<GameObject> held(o);
  ASSERT_TRUE(StepUntil([&] { return !held; }, 60 * 3));
}

TEST_F(CaveReefPropsTest, AFishBoneBumpedFromBelowItsLimitOnlyRattlesAndItsJawSnapsOnceFromInside) {
  GameObject* o = GameObject::Create("bone");
  GameObject* chin = GameObject::Create("chin");
  chin->SetParent(o);
  auto* bone = o->AddComponent<FishBone>();
  bone->heihtLimit = -10;
  bone->chin = chin;
  bone->OnCollisionEnter2D(Touch(Tagged("Player", {0, -12, 0})));
  Frames(60 * 3 + 5);
  EXPECT_EQ(chin->transform().rotation(), 0) << "from below it stays open";
  // The same height as the bump before, yet this time the jaw closes: the limit applies to
  // collisions, not to the trigger inside the mouth.
  bone->OnTriggerEnter2D(*Tagged("Player", {0, -12, 0})->GetComponent<Collider2D>());
  Frames(60 * 3 + 5);
  EXPECT_NEAR(chin->transform().rotation(), -30, 0.01f);
  // The jaw is opened again by hand so that a second snap would be visible. The next bump comes
  // from above the limit, so height cannot be what holds the jaw still.
  chin->transform().SetRotation(0);
  bone->OnCollisionEnter2D(Touch(Tagged("Player", {0, 0, 0})));
  Frames(60 * 3 + 5);
  EXPECT_EQ(chin->transform().rotation(), 0) << "it snaps only once";
}

TEST_F(CaveReefPropsTest, ASeaFlowerClosesForThePlayerOnlyAndOpensAgainBehindIt) {
  GameObject* o = GameObject::Create("flower");
  GameObject* body = GameObject::Create("Body");
  body->SetParent(o);
  auto* skeleton = body->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(skeleton->Load("sea_flower"));
  auto* flower = o->AddComponent<FlowerPlant>();
  flower->idle = "idle";
  flower->appear = "appear";
  flower->appear_idle = "appear_idle";
  flower->disappear = "disappear";
  // The animation names must be set before this first frame, in which the flower begins its open
  // loop.
  Frames(1);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "appear_idle");
  Collider2D& shot = *Tagged("PlayerShot", {0, 0, 0})->GetComponent<Collider2D>();
  flower->OnTriggerEnter2D(shot);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "appear_idle") << "only the player's vehicle itself";
  Collider2D& sub = *Tagged("Player", {0, 0, 0})->GetComponent<Collider2D>();
  flower->OnTriggerEnter2D(sub);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "disappear");
  // One second is enough for the closing animation to finish and hand over to the closed loop; the
  // same wait serves the opening below.
  Frames(60);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "idle");
  flower->OnTriggerExit2D(sub);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "appear");
  Frames(60);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "appear_idle");
}

}  // namespace
