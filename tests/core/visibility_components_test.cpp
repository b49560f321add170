/*
 * Moves a camera past sprites and checks the components that react to being seen: an event relay,
 * a range that switches another object on and off, and one that runs an animator only while in
 * view. Visibility changes are picked up when a frame runs, so each Look is followed by Frames
 * before a check. The last test needs no camera and follows a halo's two skeleton layers through
 * their queued animations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/auto_animator_enable.hpp"
#include "core/base_halo.hpp"
#include "core/visible_event.hpp"
#include "core/visible_range.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// The camera sees about 10.7 units either side of its x at z = 0.
class VisibilityTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* o = GameObject::Create("Camera");
    cam = o->AddComponent<Camera>();
    // At x = -30 the view ends near -19.3, so objects placed around the origin start out of sight
    // and a test brings them in with Look(0).
    Look(-30);
  }
  void Look(float x) { cam->transform().SetPosition({x, 0, -10}); }
  // The sprite renderer is what gives the object something to be seen by; the target of a range
  // below is made without one.
  GameObject* Seen(const char* name, Vec3 at = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = "demo/marker.svg";
    sr->size = {1, 1};
    return o;
  }
  // Looks at root objects only and not at their children; the comparison adds 1 for each match.
  int CountNamed(const std::string& name) {
    int n = 0;
    for (GameObject* root : AllRootObjects()) n += root->name() == name;
    return n;
  }
  Camera* cam = nullptr;
};

TEST_F(VisibilityTest, VisibleEventRelaysBothWays) {
  GameObject* rock = Seen("Rock");
  VisibleEvent* ev = VisibleEvent::Get(rock);
  // A second Get must hand back the same component, or listeners added through one pointer would
  // miss events raised on another.
  EXPECT_EQ(VisibleEvent::Get(rock), ev);
  std::vector<std::string> heard;
  ev->Event_BecameVisible.Add([&] { heard.push_back("visible"); });
  ev->Event_BecameInvisible.Add([&] { heard.push_back("invisible"); });
  // This first frame passes with the rock out of view and must raise nothing: the list at the end
  // holds just the two changes.
  Frames(1);
  Look(0);
  Frames(1);
  Look(30);
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(VisibilityTest, VisibleRangeSwitchesItsTargetAndShowsItInItsName) {
  GameObject* region = Seen("Region");
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({1, 0, 0});
  auto* range = region->AddComponent<VisibleRange>();
  range->_Target = target;
  range->isFollow = true;
  GameObject* other = Seen("Other", {40, 0, 0});
  other->AddComponent<VisibleRange>();  // no target: warns, still renames
  Frames(1);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(region->name(), "( -  - )   Region");
  // Two ranges are alive here, yet they must share a single root object.
  EXPECT_EQ(CountNamed("Visible Root"), 1);
  EXPECT_TRUE(log_->Contains("target is null "));

  // The target is inactive at this point, so it is the region coming into view, not the target,
  // that switches it on again.
  Look(0);
  Frames(1);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(region->name(), "( 0 0 )   Region");

  // Following: the region keeps its first-frame distance to the target.
  target->transform().SetPosition({4, 0, 0});
  Frames(1);
  // The region began at 0 and the target at 1, a distance of -1; with the target at 4 the region
  // belongs at 3.
  EXPECT_FLOAT_EQ(region->transform().position().x, 3);

  Look(-30);
  Frames(2);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(region->name(), "( -  - )   Region");
  // The other range sits at x = 40 and has no target, but its name must still follow its
  // visibility.
  Look(40);
  Frames(2);
  EXPECT_EQ(other->name(), "( 0 0 )   Other");
}

TEST_F(VisibilityTest, AutoAnimatorEnableRunsTheAnimatorOnlyWhileSeen) {
  GameObject* seenLater = Seen("Later");
  auto* later = seenLater->AddComponent<ClipAnimator>();
  seenLater->AddComponent<AutoAnimatorEnable>();
  // At x = 200 this object is outside the view at both camera places used here, so its animator
  // must stay off throughout.
  GameObject* never = Seen("Never", {200, 0, 0});
  auto* idle = never->AddComponent<ClipAnimator>();
  never->AddComponent<AutoAnimatorEnable>();
  Frames(1);
  EXPECT_FALSE(later->enabled());
  Look(0);
  Frames(1);
  EXPECT_TRUE(later->enabled());
  Look(-30);
  Frames(1);
  EXPECT_FALSE(later->enabled());
  EXPECT_FALSE(idle->enabled());
}

// Three animations of 0.5 s each with a single bone: enough for names, order and timing to be
// checked without any real artwork.
std::shared_ptr<SkeletonData> HaloRig() {
  auto data = std::make_shared<SkeletonData>();
  data->name = "halo";
  data->bones.push_back(BoneData{"root"});
  for (const char* name : {"appear", "loop", "disappear"}) {
    AnimationData a;
    a.name = name;
    a.duration = 0.5f;
    data->animations.push_back(a);
  }
  return data;
}

TEST_F(VisibilityTest, BaseHaloPlaysBothLayersFromTheirAppearance) {
  auto rig = HaloRig();
  GameObject* o = GameObject::Create("Halo");
  auto* upper = GameObject::Create("Upper", o)->AddComponent<SkeletonAnimation>();
  auto* lower = GameObject::Create("Lower", o)->AddComponent<SkeletonAnimation>();
  upper->SetSkeletonData(rig);
  lower->SetSkeletonData(rig);
  auto* halo = o->AddComponent<BaseHalo>();
  halo->appear = "appear";
  halo->loop = "loop";
  halo->disappear = "disappear";
  halo->haloUpper = upper;
  halo->haloLower = lower;
  // Play runs after both layers and the three names are set, and its first animation must be
  // current at once, before a frame has run.
  halo->Play();
  EXPECT_EQ(upper->CurrentAnimationName(0), "appear");
  EXPECT_EQ(lower->CurrentAnimationName(0), "appear");
  Frames(40);  // 0.67 s: into the loop
  EXPECT_EQ(upper->CurrentAnimationName(0), "loop");
  // The layers share names but not flags: the upper one's loop entry repeats, while the lower
  // one's is played once.
  EXPECT_TRUE(upper->GetCurrent(0)->loop);
  EXPECT_EQ(lower->CurrentAnimationName(0), "loop");
  EXPECT_FALSE(lower->GetCurrent(0)->loop);
  // Eighty frames make about 1.33 s. Appearance ends at 0.5 s and the loop's first pass at 1.0 s,
  // so both layers are inside the disappearance, which lasts until 1.5 s.
  Frames(40);  // under the queue rule the disappearance follows each loop's first pass end
  EXPECT_EQ(upper->CurrentAnimationName(0), "disappear");
  EXPECT_EQ(lower->CurrentAnimationName(0), "disappear");
  // Playing again in the middle of the disappearance must cut it short and start the appearance
  // from time 0.
  halo->Play();
  EXPECT_EQ(upper->CurrentAnimationName(0), "appear");
  EXPECT_FLOAT_EQ(upper->GetCurrent(0)->time, 0);
  EXPECT_EQ(lower->CurrentAnimationName(0), "appear");
}

}  // namespace
