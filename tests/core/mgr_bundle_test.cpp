/*
 * Runs scene and prefab loading with the App set to take its assets from bundles. Requests go
 * through the level, prefab or bundle manager, and the answers come over the following frames, so
 * each test asks, runs frames and then checks the scene, the callbacks and the log. Failures are
 * covered at each level: a missing scene bundle, a missing prefab bundle, and an asset missing
 * from a bundle that exists.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_bundle.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/content/template.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Switches the App to bundles after the engine's set-up, so a test that wants resources has to set
// _AssetType itself.
class BundleModeTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance()->_AssetType = AssetType::Bundle;
    Log::SetEnabled(true);
  }
};

TEST_F(BundleModeTest, ASceneLoadsFromItsBundleAndFromTheResources) {
  struct Case {
    AssetType source;
    SceneLoadType mode;
  };
  const Case cases[] = {
      {AssetType::Bundle, SceneLoadType::StreamAsync},
      {AssetType::Bundle, SceneLoadType::StreamFadeAsync},
      {AssetType::Bundle, SceneLoadType::LoadingStreamFadeAsync},
      {AssetType::Bundle, SceneLoadType::LoadingCacheStreamFadeAsync},
      {AssetType::Resource, SceneLoadType::LoadingCacheStreamFadeAsync},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Without the reset, "demo" would still be active from the case before and the name check
    // below would prove nothing.
    eng().scenes().ResetActiveScene();
    App::GetInstance()->_AssetType = c.source;
    // The last case expects no "demo load over !" line, so the lines of the bundle cases before it
    // have to go.
    log_->Clear();
    ASSERT_TRUE(App::GetLevelManager()->LoadScene("demo", 0, c.mode));
    Frames(200);
    EXPECT_EQ(eng().scenes().active().name(), "demo");
    EXPECT_NE(Find("Wheel/Spoke"), nullptr);
    EXPECT_EQ(log_->Contains("demo load over !"), c.source == AssetType::Bundle);
    EXPECT_FALSE(App::GetLevelManager()->isLoading);
  }
}

TEST_F(BundleModeTest, AMissingSceneBundleLogsAndGoesBackToTheMap) {
  // The request is accepted although the bundle does not exist. The failure shows only while the
  // route runs, so it is checked through the log and the scene reached at the end.
  ASSERT_TRUE(App::GetLevelManager()->LoadScene("nowhere", 0, SceneLoadType::StreamFadeAsync));
  Frames(300);
  EXPECT_TRUE(log_->Contains("nowhere"));
  EXPECT_EQ(eng().scenes().active().name(), MgrLevel::kMapScene);
  EXPECT_FALSE(App::GetLevelManager()->isLoading);
}

TEST_F(BundleModeTest, PrefabsComeFromTheirBundleAfterItsLoad) {
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> made;
  App::GetPrefab()->Create(parent, "Test/Marker", Vec3{1, 0, 0}, [&](GameObject* o) { made.push_back(o); });
  // The second request arrives while the first read is still pending. It must share that read and
  // still get its own copy, with its own position.
  App::GetPrefab()->Create(parent, "Test/Marker", Vec3{2, 0, 0}, [&](GameObject* o) { made.push_back(o); });
  EXPECT_TRUE(made.empty());  // not cached yet: after the read
  Frames(3);
  ASSERT_EQ(made.size(), 2u);  // two asks, one read, both called back
  EXPECT_EQ(made[0]->parent(), parent);
  EXPECT_EQ(made[1]->transform().localPosition(), (Vec3{2, 0, 0}));
  EXPECT_FALSE(App::GetBundle()->Contains("Test2fMarker"));  // released once the asset was out

  bool called = false;
  // With no bundle to read, the callback is left out altogether and only the log tells of the
  // failure.
  App::GetPrefab()->Create(nullptr, "Test/Nothing", [&](GameObject*) { called = true; });
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log_->Contains("Test2fNothing : "));
}

TEST_F(BundleModeTest, AMissingAssetCallsBackWithNothing) {
  int calls = 0;
  // Starting from a real template lets the test tell a callback that delivered null from one that
  // never assigned anything.
  std::shared_ptr<Template> got = std::make_shared<Template>();
  App::GetBundle()->StartRoutine(App::GetBundle()->LoadAsset<Template>(
      "Test2fMarker", "Prefabs/Test/Other", [&](std::shared_ptr<Template> t) { ++calls; got = t; }, true));
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
}

}  // namespace
