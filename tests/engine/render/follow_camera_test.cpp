/*
 * Checks how a camera follows weighted targets, stays within bounds, zooms and shakes, and how
 * these settings are read from JSON. The fixture builds one camera object at z = -10 with a
 * FollowCamera on it; a test adds targets, runs headless frames of 1/60 s and compares the
 * camera's position with values worked out by hand. Smoothness is often set to 0 so that a single
 * frame gives the exact result and no easing blurs the comparison.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera_shake.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/json.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class FollowCameraTest : public testing_support::EngineTest {
protected:
  // The base SetUp comes first because objects are created right after it. The camera object is
  // therefore older than anything a test adds, which the LateUpdate order test relies on.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* o = GameObject::Create("Camera");
    o->transform().SetPosition({0, 0, -10});
    cam = o->AddComponent<Camera>();
    follow = o->AddComponent<FollowCamera>();
  }
  GameObject* Thing(const char* name, Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    return o;
  }
  Vec3 Where() const { return cam->transform().position(); }
  // Plain pointers to components owned by the camera object; they are set again for each test.
  Camera* cam = nullptr;
  FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, ReachesTheWeightedTargetPosition) {
  struct Case {
    float h0, v0, h1, v1;
    Vec2 want;  // camera starts at (0, 0); targets at (10, 4) and (-2, 8) with offsets (0, 1) and (0, 0)
  };
  const Case cases[] = {
      {1, 1, 1, 1, {4, 6.5f}},        // the mean of both
      {1, 0, 3, 1, {1, 8}},           // x weighted 1:3; y only from the second
      {1, 1, 0, 0, {10, 5}},          // the first alone, with its offset
      {0, 0, 0, 0, {0, 0}},           // no pull: hold still
  };
  GameObject* a = Thing("a", {10, 4, 0});
  GameObject* b = Thing("b", {-2, 8, 0});
  EXPECT_EQ(follow->AddTarget(a, {0, 1}), 0);
  EXPECT_EQ(follow->AddTarget(b), 1);
  follow->smoothnessX = follow->smoothnessY = 0.2f;
  for (const Case& c : cases) {
    // Every case starts from the origin again. Without this the last case, which expects the
    // camera to hold still at (0, 0), would find it where the third case left it, at (10, 5).
    cam->transform().SetPosition({0, 0, -10});
    follow->SetTargetInfluence(0, c.h0, c.v0);
    follow->SetTargetInfluence(1, c.h1, c.v1);
    Frames(180);  // 3 s, fifteen time constants
    Vec2 want = c.want;
    EXPECT_NEAR(Where().x, want.x, 1e-3f) << c.h0 << " " << c.h1;
    EXPECT_NEAR(Where().y, want.y, 1e-3f) << c.v0 << " " << c.v1;
    EXPECT_FLOAT_EQ(Where().z, -10);
  }
  // A total pull below 1 leaves the camera's own position the rest of the say.
  cam->transform().SetPosition({2, 0, -10});
  // Aim is read without running a frame, so it gives the goal before any easing: 0.25 of the
  // target's 10 plus 0.75 of the camera's own 2 makes 4. Vertically nothing pulls, so y stays at
  // the camera's 0.
  follow->SetTargetInfluence(0, 0.25f, 0);
  follow->SetTargetInfluence(1, 0, 0);
  EXPECT_NEAR(follow->Aim().x, 0.25f * 10 + 0.75f * 2, 1e-5f);
  EXPECT_NEAR(follow->Aim().y, 0, 1e-5f);
}

TEST_F(FollowCameraTest, SmoothnessEasesAndZeroFollowsExactly) {
  GameObject* a = Thing("a", {6, 0, 0});
  follow->AddTarget(a);
  follow->smoothnessX = 0.5f;
  // The axes ease separately: x is still on its way while y must land on the target within one
  // frame.
  follow->smoothnessY = 0;
  Frames(30);  // 0.5 s = one time constant: 1 - 1/e of the way
  EXPECT_NEAR(Where().x, 6 * (1 - std::exp(-1.0f)), 1e-3f);
  a->transform().SetPosition({6, 3, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(Where().y, 3);
  // The camera's own offset is added to the target's position: 6 - 2 = 4.
  follow->offsetX = -2;
  follow->smoothnessX = 0;
  Frames(1);
  EXPECT_FLOAT_EQ(Where().x, 4);
}

TEST_F(FollowCameraTest, BoundsKeepTheViewInside) {
  // The target lies far past the right and lower bounds, so both axes have to be clamped, each at
  // a different end.
  GameObject* a = Thing("a", {100, -100, 0});
  follow->AddTarget(a);
  follow->SetSmoothness(0);
  follow->useBounds = true;
  follow->boundsMin = {-50, -20};
  follow->boundsMax = {50, 20};
  Frames(1);
  // The camera stands 10 units in front of z = 0, where the bounds are measured. Its centre must
  // stop half a view short of each edge for the view itself to end there.
  Vec2 half = cam->projection().HalfExtentsAt(10);
  EXPECT_NEAR(Where().x, 50 - half.x, 1e-3f);
  EXPECT_NEAR(Where().y, -20 + half.y, 1e-3f);
  // Bounds narrower than the view: the camera sits in their middle.
  follow->boundsMin = {-1, -20};
  follow->boundsMax = {3, 20};
  Frames(1);
  // The middle of -1 and 3 is 1, although the target at x = 100 still pulls to the right.
  EXPECT_NEAR(Where().x, 1, 1e-3f);
}

TEST_F(FollowCameraTest, TargetsByIndexSurviveTheirObjectAndBadIndexesAreLogged) {
  GameObject* a = Thing("a", {4, 0, 0});
  GameObject* b = Thing("b", {8, 0, 0});
  follow->AddTarget(a);
  follow->AddTarget(b);
  follow->SetSmoothness(0);
  // Only indexes 0 and 1 exist; the call must log the bad index and leave the targets as they are.
  follow->SetTargetInfluence(5, 1, 1);
  EXPECT_TRUE(log_->Contains("no camera target 5"));
  // Found again by object or by name, as a script that did not add them itself does.
  EXPECT_EQ(follow->FindTarget(b), 1);
  EXPECT_EQ(follow->FindTarget("a"), 0);
  // Both an unknown name and an existing object that is no target give -1.
  EXPECT_EQ(follow->FindTarget("c"), -1);
  EXPECT_EQ(follow->FindTarget(&cam->gameObject()), -1);
  Destroy(b);
  Frames(2);
  EXPECT_FLOAT_EQ(Where().x, 4);  // the dead target pulls no more
  // The dead target keeps its slot, so indexes held by scripts do not shift. With b still pulling,
  // x would have been 6, the mean of 4 and 8.
  EXPECT_EQ(follow->targetCount(), 2);
  follow->RemoveTarget(a);
  EXPECT_EQ(follow->targetCount(), 1);
}

/// Moves its object one unit right in every LateUpdate, as a vehicle placed late would.
class LateMover : public Component {
public:
  // One unit per frame makes a lag of a single frame show up as an error of exactly 1.
  void LateUpdate() override { transform().Translate({1, 0, 0}); }
};

TEST_F(FollowCameraTest, FollowsAfterEveryLateUpdateOfTheFrame) {
  GameObject* a = Thing("a", {0, 0, 0});
  a->AddComponent<LateMover>();  // its LateUpdate runs after the camera object's components
  follow->AddTarget(a);
  follow->SetSmoothness(0);
  Frames(3);
  // A camera that moved before the target's LateUpdate would be one frame behind, at 2.
  EXPECT_FLOAT_EQ(Where().x, 3);
}

TEST_F(FollowCameraTest, FixedUpdateModeMovesInPhysicsSteps) {
  GameObject* a = Thing("a", {5, 0, 0});
  follow->AddTarget(a);
  follow->SetSmoothness(0);
  follow->updateMode = FollowUpdate::FixedUpdate;
  Frames(1);  // 1/60 s: no fixed step yet
  EXPECT_FLOAT_EQ(Where().x, 0);
  // Two frames make 0.033 s, enough for one fixed step of 0.02 s.
  Frames(1);
  EXPECT_FLOAT_EQ(Where().x, 5);
}

TEST_F(FollowCameraTest, ZoomToChangesTheFieldOfViewOverTime) {
  cam->fieldOfView = 70;
  follow->ZoomTo(108, 1);
  Frames(30);
  // Half of the one-second zoom has passed: 70 + (108 - 70) / 2 = 89.
  EXPECT_NEAR(cam->fieldOfView, 89, 0.01f);
  // One frame more than the remaining half second, so rounding in the summed frame times cannot
  // leave the zoom unfinished.
  Frames(31);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 108);
  EXPECT_FALSE(follow->zooming());
  // With a duration of 0 the new value applies within the call; no frame is run before the check.
  follow->ZoomTo(80, 0);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 80);
}

TEST_F(FollowCameraTest, ShakeMovesTheViewNotTheObjectAndEasesOut) {
  auto* shake = cam->gameObject().AddComponent<CameraShake>();
  shake->presets = {ShakePreset{"Rumble", {0.4f, 0.2f}, 10}};
  shake->StartConstantShake(3);
  EXPECT_TRUE(log_->Contains("no shake preset 3"));
  shake->StartConstantShake(0);
  // The largest offset on each axis over one second shows both that the shake moves the view and
  // that it stays within the preset's strength.
  float maxX = 0, maxY = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    maxX = std::max(maxX, std::fabs(cam->shakeOffset.x));
    maxY = std::max(maxY, std::fabs(cam->shakeOffset.y));
  }
  EXPECT_GT(maxX, 0.1f);
  EXPECT_LE(maxX, 0.4f + 1e-4f);
  EXPECT_LE(maxY, 0.2f + 1e-4f);
  EXPECT_EQ(cam->transform().position(), (Vec3{0, 0, -10}));
  // The fade lasts 0.3 s, or 18 frames: after 10 it is still running, after 20 it is over and the
  // offset must be exactly zero.
  shake->StopConstantShake(0.3f);
  Frames(10);
  EXPECT_TRUE(shake->isShaking());
  Frames(10);
  EXPECT_FALSE(shake->isShaking());
  EXPECT_EQ(cam->shakeOffset, (Vec2{0, 0}));
}

TEST_F(FollowCameraTest, ContentReadsTargetsAndPresets) {
  Scene scene("s");
  std::string error;
  auto json = Json::parse(R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera"},
      {"type": "FollowCamera", "targets": [{"target": "Boss", "influence": [1, 0.5], "offset": [0, 2]}],
       "updateMode": "FixedUpdate", "smoothnessX": 0.25},
      {"type": "CameraShake", "presets": [{"name": "Hit", "strength": [1, 0.5], "frequency": 20}]}]},
    {"name": "Boss"}
  ]})");
  ContentReader::BuildSceneFromJson(json, "level.json", scene, error);
  ASSERT_EQ(error, "");
  auto* f = scene.roots()[0]->GetComponent<FollowCamera>();
  ASSERT_EQ(f->targetCount(), 1);
  // Boss is listed after the camera that names it, so the reference has to resolve to an object
  // further down the file.
  EXPECT_EQ(f->targets[0].target.get(), scene.roots()[1]);
  EXPECT_FLOAT_EQ(f->targets[0].influenceV, 0.5f);
  EXPECT_EQ(f->targets[0].offset, (Vec2{0, 2}));
  EXPECT_EQ(f->updateMode, FollowUpdate::FixedUpdate);
  auto* s = scene.roots()[0]->GetComponent<CameraShake>();
  ASSERT_EQ(s->presets.size(), 1u);
  EXPECT_FLOAT_EQ(s->presets[0].frequency, 20);
  Scene bad("b");
  auto wrong = Json::parse(R"({"objects": [{"name": "Cam", "components": [
    {"type": "FollowCamera", "targets": [{"target": "Nobody"}]}]}]})");
  ContentReader::BuildSceneFromJson(wrong, "level.json", bad, error);
  // A target name that matches no object must be reported, and the message must contain that name.
  EXPECT_NE(error.find("Nobody"), std::string::npos) << error;
}

}  // namespace
