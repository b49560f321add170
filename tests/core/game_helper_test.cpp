/*
 * Checks GameHelper's static helpers and the collider relay: the curve maths on plain values, and
 * the object, sound and picking helpers on a running engine. The maths tests use plain TEST, while
 * those that need game objects go through GameHelperObjects, which takes the engine from
 * EngineTest. These build their objects, call the helper and run frames where a result needs time,
 * at 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_helper.hpp"
#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using dino::GameHelper;

namespace {

TEST(GameHelperTest, ArcsAndCurvesGoThroughTheirPoints) {
  struct Case {
    Vec2 p0, p1;
    float x;
    Vec2 expected;
  };
  // In the first case the zeros lie at 0 and 10 and the height midway is 1.25, which is 0.05 * 5 *
  // 5. The next two cases hit both ends of that arc, and the last hits the far end of a pair that
  // drops from 2 to -3.
  const Case cases[] = {
      {{0, 0}, {10, 0}, 5, {5, 1.25f}},
      {{0, 0}, {10, 0}, 0, {0, 0}},
      {{0, 0}, {10, 0}, 10, {10, 0}},
      {{-4, 2}, {6, -3}, 6, {6, -3}},
  };
  for (const auto& c : cases) {
    Vec2 p = GameHelper::ParabolaPoint(c.p0, c.p1, c.x);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
  }
  // Midway between two points of equal height the arc is level. The roots 0 and 10 describe the
  // same arc, so the by-roots forms must agree with the point forms.
  EXPECT_NEAR(GameHelper::ParabolaSlope({0, 0}, {10, 0}, 5), 0, 1e-6);
  EXPECT_NEAR(GameHelper::ParabolaByRoots(0, 10, 5), 1.25f, 1e-6);
  EXPECT_NEAR(GameHelper::ParabolaSlopeByRoots(0, 10, 5), 0, 1e-6);

  Vec2 a{1, 2}, b{7, -3};
  EXPECT_EQ(GameHelper::BezierPoint(a, b, 0), a);
  Vec2 end = GameHelper::BezierPoint(a, b, 1);
  EXPECT_NEAR(end.x, b.x, 1e-5);
  EXPECT_NEAR(end.y, b.y, 1e-5);
}

// The two x values differ by 0, so a plain division by their difference would give infinity or
// NaN. At the shared x of 3 the arc takes the first point's height, 1, and not the second's 5.
TEST(GameHelperTest, TwoPointsWithTheSameXGiveAFiniteArc) {
  Vec2 p = GameHelper::ParabolaPoint({3, 1}, {3, 5}, 4);
  EXPECT_TRUE(std::isfinite(p.y));
  EXPECT_NEAR(GameHelper::ParabolaPoint({3, 1}, {3, 5}, 3).y, 1, 1e-5);
  EXPECT_TRUE(std::isfinite(GameHelper::ParabolaSlope({3, 1}, {3, 5}, 4)));
}

class GameHelperObjects : public testing_support::EngineTest {};

TEST_F(GameHelperObjects, GetPositionsLeadsWithOffsetZeros) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({1, 2, 0});
  GameObject* b = GameObject::Create("b", a);
  b->transform().SetLocalPosition({1, 0, 0});
  // Three transforms and an offset of 1 give four entries, with the repeated a kept twice. Index 2
  // is b: its parent's (1, 2) plus its local (1, 0) makes (2, 2).
  auto out = GameHelper::GetPositions({&a->transform(), &b->transform(), &a->transform()}, 1);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], (Vec3{}));
  EXPECT_EQ(out[2], (Vec3{2, 2, 0}));
}

}  // namespace

#include "core/app.hpp"
#include "core/collider2d_event.hpp"
#include "core/sound_names.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

TEST_F(GameHelperObjects, PlayClipOnReusesTheObjectsSourceAndCallsBackOnceAfterTheClip) {
  dino::App::GetInstance();
  Log::SetEnabled(true);
  // The variable hides the namespace of the same name only in plain use. Lookup before ::
  // considers just namespaces and types, so dino::SoundNames below still compiles.
  GameObject* dino = GameObject::Create("dino");
  int finished = 0;
  AudioSource* first = GameHelper::PlayClipOn(dino, dino::SoundNames::amb_01, true, 1, 1, [&] { ++finished; });
  ASSERT_NE(first, nullptr);
  // This play passes no callback and comes while the first still runs. The first one's callback
  // must survive it and count exactly once.
  AudioSource* second = GameHelper::PlayClipOn(dino, dino::SoundNames::amb_01, true, 1, 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(dino->GetComponents<AudioSource>().size(), 1u);
  int frames = static_cast<int>(first->clipLength() * 60) + 3;
  Frames(frames);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(first->isPlaying());  // it loops on
  Frames(frames);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(GameHelper::PlayClipOn(dino, "nope"), nullptr);
  EXPECT_TRUE(log_->Contains("There is no this audio clip : nope"));
  // A fade of 0.5 s takes 30 frames, so 40 leave it time to reach 0.
  GameHelper::FadeClipOn(dino, 0.5f);
  Frames(40);
  EXPECT_FLOAT_EQ(first->volume, 0);
}

TEST_F(GameHelperObjects, TheColliderRelayCallsItsHandlersInOrder) {
  GameObject* gate = GameObject::Create("gate");
  gate->AddComponent<BoxCollider2D>()->SetTrigger(true);
  auto* relay = dino::Collider2DEvent::Get(gate);
  EXPECT_EQ(dino::Collider2DEvent::Get(gate), relay);
  std::vector<std::string> calls;
  // A handler gets the relay's own object first and the other side's collider second, hence
  // "1:gate:car".
  relay->Event_TriggerEnter2D.Add([&](GameObject* o, Collider2D& c) { calls.push_back("1:" + o->name() + ":" + c.gameObject().name()); });
  relay->Event_TriggerEnter2D.Add([&](GameObject*, Collider2D&) { calls.push_back("2"); });
  GameObject* car = GameObject::Create("car");
  car->transform().SetPosition({5, 0, 0});
  // Without gravity the car keeps its height while it waits, so it meets the gate only when the
  // test moves it there.
  car->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  car->AddComponent<BoxCollider2D>();
  Frames(3);
  EXPECT_TRUE(calls.empty());
  car->transform().SetPosition({0, 0, 0});
  Frames(3);
  // Three frames of overlap still give one call to each handler, in the order they were added.
  EXPECT_EQ(calls, (std::vector<std::string>{"1:gate:car", "2"}));
}

}  // namespace

#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"

namespace {

TEST_F(GameHelperObjects, ScreenPointsMeetThePlayPlaneAndPickTheTaggedCollider) {
  EXPECT_EQ(GameHelper::ScreenToPlanePoint({100, 100, 0}), (Vec3{}));  // no camera
  GameObject* camObj = GameObject::Create("Camera");
  camObj->transform().SetPosition({3, 2, -10});
  camObj->AddComponent<Camera>();
  // The ray through the screen's centre runs straight ahead from the camera at (3, 2, -10), so it
  // meets the plane z = 0 at (3, 2).
  Vec3 centre{Platform::screenWidth() / 2.0f, Platform::screenHeight() / 2.0f, 0};
  Vec3 p = GameHelper::ScreenToPlanePoint(centre);
  EXPECT_NEAR(p.x, 3, 1e-3);
  EXPECT_NEAR(p.y, 2, 1e-3);
  EXPECT_NEAR(p.z, 0, 1e-3);

  // The rock shares the dino's place but is never given the tag, so a pick that took whichever
  // collider it met could return the wrong object.
  GameObject* rock = GameObject::Create("rock");
  rock->transform().SetPosition({3, 2, 0});
  rock->AddComponent<BoxCollider2D>();
  GameObject* dino = GameObject::Create("dino");
  dino->SetTag("Dinosaur");
  dino->transform().SetPosition({3, 2, 0});
  dino->AddComponent<BoxCollider2D>();
  Frames(2);
  EXPECT_EQ(GameHelper::PickTagged("Dinosaur", centre), dino);
  EXPECT_EQ(GameHelper::PickTagged("Dino", centre), nullptr);  // the tag must match exactly
  EXPECT_EQ(GameHelper::PickTagged("Dinosaur", {0, 0, 0}), nullptr);
}

}  // namespace
