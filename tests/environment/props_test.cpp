/*
 * Runs small roadside props one at a time in a bare scene, with no level around them. Where a prop
 * answers the car, the test puts a body on its trigger and steps frames, so the contact comes from
 * the physics step and not from a direct call; the other props run on time alone. Frames are
 * counted at sixty to a second, and waits are set just before or well after the moment being
 * tested. Objects that end themselves are watched through a Handle, which turns false once they
 * are gone. Where a prop shows no readable state, the log is the evidence.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "environment/ambient_animation.hpp"
#include "environment/chomper.hpp"
#include "environment/cone.hpp"
#include "environment/jump_fish.hpp"
#include "environment/remove_out_of_view.hpp"
#include "environment/snail.hpp"
#include "environment/tumbleweed_swap.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class PropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    // The tumbleweed and RandomLoop tests look for lines in the log, so it has to be on before
    // they run.
    Log::SetEnabled(true);
  }
  // Gravity is off so that a body stays where the test put it while frames pass. With simulated
  // false it takes no part in physics until something switches it on, which is how a standing cone
  // starts.
  GameObject* Body(const std::string& name, Vec3 at, bool simulated) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* b = o->AddComponent<Rigidbody2D>();
    b->SetGravityScale(0);
    b->SetSimulated(simulated);
    o->AddComponent<BoxCollider2D>();
    return o;
  }
};

TEST_F(PropsTest, ConesFallOnlyForTheirTargetAndOnce) {
  GameObject* stack = GameObject::Create("stack");
  stack->AddComponent<BoxCollider2D>()->SetTrigger(true);
  auto* cone = stack->AddComponent<Cone>();
  GameObject* a = Body("coneA", {0, 3, 0}, false);
  cone->cones.emplace_back(a->GetComponent<Rigidbody2D>());
  GameObject* car = Body("car", {10, 0, 0}, true);
  GameObject* other = Body("other", {10, 5, 0}, true);
  cone->target = car;
  // The wrong body goes onto the trigger first, while the car is still at x = 10, so a stack that
  // answered to just anything would fall here.
  other->transform().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(cone->fallen());
  EXPECT_FALSE(a->GetComponent<Rigidbody2D>()->simulated());
  car->transform().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(cone->fallen());
  EXPECT_TRUE(a->GetComponent<Rigidbody2D>()->simulated());
  // Switching off its own trigger is what makes the fall happen once: no later body can set it
  // off.
  EXPECT_FALSE(stack->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(PropsTest, TumbleweedsRollFromAlternatingPlacesAtRandomIntervals) {
  GameObject* dispenser = GameObject::Create("dispenser");
  auto* swap = dispenser->AddComponent<TumbleweedSwap>();
  for (int i = 0; i < 2; ++i) {
    swap->tumbleWeed.push_back(TemplateRef{"Prefabs/Test/Tumbleweed"});
    // The places stand ten units apart, at x = 20 and x = 30, so a weed's position tells which one
    // it started from.
    GameObject* place = GameObject::Create("start" + std::to_string(i));
    place->transform().SetPosition({20.0f + 10 * i, 1, 0});
    swap->startPos.emplace_back(place);
  }
  Frames(300);
  EXPECT_EQ(dispenser->childCount(), 0u);  // not rolling yet
  swap->SetRolling(true);
  // The first weed comes four seconds after rolling is switched on, with two frames to spare. That
  // is less than the shortest interval of five, so there cannot be a second one yet.
  Frames(4 * 60 + 2);
  ASSERT_EQ(dispenser->childCount(), 1u);
  GameObject* first = dispenser->child(0);
  EXPECT_NEAR(first->transform().position().x, 20, 0.5f);
  EXPECT_LT(first->GetComponent<Rigidbody2D>()->velocity().x, 0);  // pushed to the left
  int waited = 0;
  while (dispenser->childCount() < 2 && waited < 30 * 60) {
    Frames(1);
    ++waited;
  }
  ASSERT_EQ(dispenser->childCount(), 2u);
  // Counting began up to two frames after the first weed appeared, so a five-second interval can
  // read as 298 frames.
  EXPECT_GE(waited, 5 * 60 - 2);  // intervals are 5 to 29 s
  EXPECT_NEAR(dispenser->child(1)->transform().position().x, 30, 0.5f);  // from the second place
  Frames(30 * 60);
  std::size_t rolled = dispenser->childCount();
  // Two have rolled already, and 30 s at five seconds apart adds at most six, which makes the
  // limit of eight.
  EXPECT_LE(rolled, 1u + 30 / 5 + 1);  // intervals are at least 5 s
  swap->SetRolling(false);
  // Longer than the longest interval of 29 s, so a roll still pending when rolling stopped would
  // have shown up.
  Frames(40 * 60);
  EXPECT_EQ(dispenser->childCount(), rolled);

  swap->tumbleWeed.resize(1);  // a short list skips its roll with a log line, never reads past it
  swap->SetRolling(true);
  // A minute holds at least two rolls even at 29 s apart, and the places alternate, so the missing
  // index 1 is sure to come up.
  Frames(60 * 60);
  EXPECT_TRUE(log_->Contains("has no tumbleweed or start place 1"));
}

TEST_F(PropsTest, AJumpFishLeapsAtTheCarOnlyBeforeItsBoundaryAndEndsAtItsLimit) {
  // One fish starts before its boundary of 10 and the other beyond it. At 5 units a second they
  // need 4 s and 1.6 s to reach 20, both within the five seconds waited below.
  for (float x : {0.0f, 12.0f}) {
    SCOPED_TRACE(x);
    GameObject* fish = GameObject::Create("fish");
    fish->transform().SetPosition({x, 0, 0});
    fish->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    fish->AddComponent<CircleCollider2D>()->SetTrigger(true);
    auto* rig = fish->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(rig->Load("fish"));
    auto* jf = fish->AddComponent<JumpFish>();
    jf->jump = "leap";
    jf->swim = "swim";
    jf->boundary = 10;
    jf->maxBoundary = 20;
    Handle<GameObject> held(fish);
    GameObject* car = Body("car", {x + 0.1f, 0, 0}, true);
    car->SetTag("Player");
    Frames(3);
    EXPECT_EQ(rig->CurrentAnimationName() == "leap", x < 10);
    // Removed so that the next round's fish meets its own car and not this one.
    Destroy(car);
    Frames(5 * 60);  // 5 units a second: both are past the limit by now
    EXPECT_FALSE(held) << "it ends itself at maxBoundary";
  }
}

TEST_F(PropsTest, ASpawnedDecorationNeverSeenGoesAfterItsUnseenLife) {
  GameObject* thing = GameObject::Create("thing");
  thing->AddComponent<RemoveOutOfView>()->unseenLife = 2;
  Handle<GameObject> held(thing);
  // 110 frames are short of the two seconds of unseen life, and the 15 that follow pass them.
  Frames(110);
  EXPECT_TRUE(held);
  Frames(15);
  EXPECT_FALSE(held);
}

TEST_F(PropsTest, RandomLoopIsSilentUntilGivenItsClips) {
  GameObject* bird = GameObject::Create("bird");
  auto* loop = bird->AddComponent<RandomLoop>();
  loop->randomStr = {"dt_grass_in"};
  Frames(60);
  EXPECT_FALSE(log_->Contains("dt_grass_in"));
  // The clip does not exist on purpose: the warning about it proves that the loop tried to play.
  loop->SetClips({"no_such_clip"});
  Frames(2);
  EXPECT_TRUE(log_->Contains("no_such_clip")) << "the audio manager's warning for the clip it tried";
}

TEST_F(PropsTest, ASnailCreepsAwayFromTheCarForFiveSecondsAndMakesItsHomeThere) {
  GameObject* snail = GameObject::Create("snail");
  snail->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  snail->AddComponent<CircleCollider2D>()->SetTrigger(true);
  auto* s = snail->AddComponent<Snail>();
  s->radius = 0.5f;
  Frames(120);
  EXPECT_LE(Vec3::Distance(snail->transform().position(), {0, 0, 0}), 0.5f) << "it wanders near its home";
  GameObject* car = Body("car", {0, 0, 0}, true);
  car->SetTag("Player");
  Frames(2);
  ASSERT_TRUE(s->fleeing());
  // The flight goes on for its full five seconds with the car gone, so it does not depend on the
  // trigger still being occupied.
  Destroy(car);
  Frames(5 * 60);
  EXPECT_FALSE(s->fleeing());
  EXPECT_NEAR(s->home().x, -15, 0.3f) << "3 units a second backwards for 5 s";
}

TEST_F(PropsTest, TheCanopyShowsOverTheCarAndSwapsToItsFarPieceOnceItHasPassed) {
  GameObject* canopy = GameObject::Create("canopy");
  canopy->AddComponent<BoxCollider2D>()->SetTrigger(true);
  auto* jungle = canopy->AddComponent<Jungle>();
  GameObject* near = GameObject::Create("near");
  GameObject* far = GameObject::Create("far");
  // Both pieces start hidden, so whichever shows later was switched on by the canopy.
  near->SetActive(false);
  far->SetActive(false);
  jungle->shuGuan1 = near;
  jungle->shuGuan2 = far;
  GameObject* car = Body("car", {0, 0, 0}, true);
  car->SetTag("Player");
  Frames(2);
  EXPECT_TRUE(near->activeSelf());
  EXPECT_FALSE(far->activeSelf());
  // Moving the car straight out of the trigger gives the exit that swaps the two pieces.
  car->transform().SetPosition({10, 0, 0});
  Frames(2);
  EXPECT_FALSE(near->activeSelf());
  EXPECT_TRUE(far->activeSelf());
  jungle->OpenCanopy();
  EXPECT_FALSE(far->activeSelf());
}

TEST_F(PropsTest, PlantsSwayAtTheirOwnPaceInTheirOwnColourAndBlinkersBlinkOnTrackOne) {
  GameObject* plant = GameObject::Create("plant");
  auto* rig = plant->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(rig->Load("quadruped_herbivore"));
  // The sway runs on track 0. The blinker uses track 1, so a blink plays over the sway without
  // replacing it.
  rig->SetAnimation(0, "idle", true);
  auto* colour = plant->AddComponent<PlantsColor>();
  colour->color = {0.5f, 1, 0.5f, 1};
  colour->timeScale = 0.7f;
  auto* blink = plant->AddComponent<BlinkEyes>();
  blink->wink = "wink";
  blink->idle = "idle";
  Frames(2);
  EXPECT_FLOAT_EQ(rig->timeScale, 0.7f);
  EXPECT_FLOAT_EQ(rig->tint.r, 0.5f);
  EXPECT_EQ(rig->CurrentAnimationName(1), "wink");
  Frames(2 * 60 + 2);
  EXPECT_EQ(rig->CurrentAnimationName(1), "wink") << "the next blink, once the last one's track was cleared";
}

}  // namespace
