/*
 * Covers making objects from prefabs, reading a sprite from one, naming bundles, delayed
 * destruction and the request for a store review. Here the prefabs come from resources, so Create
 * answers during the call and its result can be checked without running a frame. Destruction and
 * review need frames, and those tests step through them to see when, and in which order, things
 * happen.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/platform/store_review.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class MgrPrefabTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    prefab = App::GetPrefab();
    Log::SetEnabled(true);
    // Emptied last, so that lines logged during set-up cannot pass for those of a test.
    log_->Clear();
  }
  MgrPrefab* prefab = nullptr;
};

TEST_F(MgrPrefabTest, CreatePlacesTheCopyLocallyUnderAParentAndInTheWorldWithout) {
  GameObject* parent = GameObject::Create("parent");
  // The parent stands away from the origin so that local and world positions differ: a local x of
  // 1 is a world x of 11.
  parent->transform().SetPosition({10, 0, 0});
  GameObject* made = nullptr;
  prefab->Create(parent, "Test/Marker", Vec3{1, 2, 0}, [&](GameObject* o) { made = o; });
  ASSERT_NE(made, nullptr);  // resources: during the call
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->transform().localPosition(), (Vec3{1, 2, 0}));
  GameObject* loose = nullptr;
  prefab->Create("Test/Marker", Vec3{-3, 4, 0}, [&](GameObject* o) { loose = o; });
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->transform().position(), (Vec3{-3, 4, 0}));
  GameObject* origin = nullptr;
  // Without a position the copy sits at its parent's origin, which is a world x of 10 and not 0.
  prefab->Create(parent, "Test/Marker", [&](GameObject* o) { origin = o; });
  EXPECT_EQ(origin->transform().localPosition(), (Vec3{}));

  bool called = false;
  // An unknown asset and an unknown load type both end without the callback.
  prefab->Create(nullptr, "Test/NoSuchThing", [&](GameObject*) { called = true; });
  prefab->Create(nullptr, "Test/Marker", [&](GameObject*) { called = true; }, static_cast<AssetLoadType>(7));
  EXPECT_FALSE(called);
}

TEST_F(MgrPrefabTest, LoadSpriteHandsOverTheTemplatesPictureAndLeavesNoCopy) {
  std::string picture;
  // Counting the root objects before and after shows that reading the picture leaves no copy in
  // the scene.
  std::size_t before = AllRootObjects().size();
  prefab->LoadSprite("Test/Picture", [&](const std::string& p) { picture = p; });
  EXPECT_EQ(picture, "demo/cloud.svg");
  EXPECT_EQ(AllRootObjects().size(), before);
  bool called = false;
  prefab->LoadSprite("Test/Marker", [&](const std::string&) { called = true; });  // no sprite renderer
  EXPECT_FALSE(called);
}

// Letters and digits stay, a space becomes "+", and other bytes turn into two lower-case hex
// digits without a "%". So "a+b&c" gives a, 2b, b, 26, c. Escaping goes byte by byte: an accented
// letter of two UTF-8 bytes yields four digits.
TEST(MgrPrefabBundleName, EscapesAsTheBundleFilesAreNamed) {
  struct Case {
    const char* asset;
    const char* bundle;
  };
  const Case cases[] = {
      {"car1", "car1"}, {"Car/car1", "Car2fcar1"}, {"Car/car 1", "Car2fcar+1"}, {"a+b&c", "a2bb26c"},
      {"\xc3\xa9t\xc3\xa9", "c3a9tc3a9"},
  };
  for (const auto& c : cases) EXPECT_EQ(MgrPrefab::BundleName(c.asset), c.bundle);
}

TEST_F(MgrPrefabTest, DestroyLaterWaitsItsDelayInGameTime) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Handle<GameObject> ha(a), hb(b);
  // Even a delay of 0 leaves the object alive until the next frame.
  prefab->DestroyLater(a, 0);
  prefab->DestroyLater(b, 2);
  EXPECT_TRUE(ha);
  Frames(1);
  EXPECT_FALSE(ha);
  // With the frame above this makes 119, one short of the 120 in two seconds, so b must still
  // exist; two more frames pass the mark.
  Frames(118);
  EXPECT_TRUE(hb);
  Frames(2);
  EXPECT_FALSE(hb);
}

TEST_F(MgrPrefabTest, ReviewIsAskedOnlyOnTheGoogleChannels) {
  struct Case {
    ExportType channel;
    std::string request, launch;
    std::vector<std::string> expected;
  };
  // A text in request breaks the first step and one in launch the second, so the last line logged
  // tells how far the flow came. The Amazon channel goes straight to the review view and starts no
  // flow.
  const Case cases[] = {
      {ExportType::AmazonFree, "", "", {"CreatReviewView"}},
      {ExportType::GoogleFree, "", "", {"start: in app review", "CreatReviewView", "review is successful !"}},
      {ExportType::GooglePaid, "no service", "", {"start: in app review", "CreatReviewView", "requestFlowOperation open url "}},
      {ExportType::GoogleFree, "", "cancelled", {"start: in app review", "CreatReviewView", "launchFlowOperation open url "}},
  };
  for (const auto& c : cases) {
    App::GetInstance()->_ExportType = c.channel;
    StoreReview::SetFailure(c.request, c.launch);
    log_->Clear();
    prefab->RequestReview();
    Frames(3);  // the service answers over frames
    std::vector<std::string> lines;
    for (auto& l : log_->lines())
      if (l.find("stand-in") == std::string::npos) lines.push_back(l);
    // Comparing whole lists fixes the order as well, and catches an extra line as surely as a
    // missing one.
    EXPECT_EQ(lines, c.expected);
  }
  // The failure texts are held outside the fixture, so the last case's "cancelled" is cleared for
  // whatever runs next.
  StoreReview::SetFailure("", "");
}

}  // namespace
