/*
 * Checks the routes the level manager takes to a scene, with or without veil and "Loading" scene,
 * and its way back when a load fails. The fixture joins two sources into one list of steps: the
 * manager's events, noted as they happen, and the active scene and veil direction, sampled after
 * each frame by Watch. Tests compare that list, or the state at the end, with what a load mode
 * should produce. The isLoading flag matters throughout, since a load left marked as running would
 * block the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/fade_scene.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Listens to the manager's start and clear events from SetUp on, so steps already holds entries
// for events raised during the LoadScene call itself.
class MgrLevelTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    level = App::GetLevelManager();
    Log::SetEnabled(true);
    level->OnLoadStart.Add([this](const std::string& n) { steps.push_back("start:" + n); });
    level->OnSceneClear.Add([this](const std::string&) { steps.push_back("clear"); });
  }
  // Runs frames, noting each change of the active scene and of the veil's direction.
  void Watch(int frames) {
    // Sampling frame by frame keeps the order readable. Events raised inside a frame are listed
    // before the scene change seen after it, and a scene change before a veil turn of the same
    // frame.
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      std::string scene = eng().scenes().active().name();
      if (scene != lastScene) steps.push_back("scene:" + (lastScene = scene));
      float dir = FadeScene::Instance()->direction();
      // The assignment inside the condition stores the new direction while its sign picks the
      // word: above 0 is "veil:up", otherwise "veil:down".
      if (dir != lastDirection) steps.push_back((lastDirection = dir) > 0 ? "veil:up" : "veil:down");
    }
  }
  MgrLevel* level = nullptr;
  std::vector<std::string> steps;
  // These start values match a fresh scene and a lifted veil, so Watch notes nothing until one of
  // them really changes.
  std::string lastScene = "Untitled";
  float lastDirection = -1;
};

using Steps = std::vector<std::string>;

TEST_F(MgrLevelTest, EachModeTakesItsRouteWithTheCleanUpBeforeTheLoad) {
  const Steps direct = {"start:demo", "clear", "scene:demo"};
  const Steps fade = {"start:demo", "veil:up", "clear", "scene:demo", "veil:down"};
  const Steps loading = {"start:demo", "veil:up", "clear", "scene:Loading", "veil:down", "veil:up", "scene:demo",
                         "veil:down"};
  const Steps loadingNoFadeIn = {"start:demo", "veil:up", "clear", "scene:Loading", "veil:down", "veil:up", "scene:demo"};
  struct Case {
    SceneLoadType mode;
    bool fadeOut, fadeIn;
    Steps expected;
  };
  // The two cases with both flags off differ. LoadingFadeAsync then skips the first "veil:up",
  // while LoadingCacheStreamFadeInAsync still shows it. Neither lowers the veil again after
  // "demo".
  const Case cases[] = {
      {SceneLoadType::Default, true, true, direct},
      {SceneLoadType::FadeAsync, true, true, fade},
      {SceneLoadType::StreamAsync, true, true, direct},
      {SceneLoadType::StreamFadeAsync, true, true, fade},
      {SceneLoadType::LoadingFadeAsync, true, true, loading},
      {SceneLoadType::LoadingFadeAsync, false, false,
       {"start:demo", "clear", "scene:Loading", "veil:up", "scene:demo"}},  // the veil was already down
      {SceneLoadType::LoadingStreamFadeAsync, true, true, loading},
      {SceneLoadType::LoadingCacheStreamFadeAsync, true, true, loading},
      {SceneLoadType::LoadingCacheStreamFadeInAsync, false, false, loadingNoFadeIn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    eng().scenes().ResetActiveScene();
    lastScene = "Untitled";
    FadeScene::FadeFromWhite();
    // Watch is used instead of Frames so that lastDirection catches up before the list is emptied.
    // A case that ends with the veil up would otherwise put a stray "veil:down" at the head of the
    // next one.
    Watch(30);
    steps.clear();
    ASSERT_TRUE(level->LoadScene("demo", 0, c.mode, c.fadeOut, c.fadeIn));
    Watch(200);
    // A veil that already lifts and is told to lift again shows no change: only real turns count.
    EXPECT_EQ(steps, c.expected);
    EXPECT_FALSE(level->isLoading);
  }
}

TEST_F(MgrLevelTest, OneLoadAtATimeUntilTheTargetHasLoaded) {
  ASSERT_TRUE(level->LoadScene("demo", 0, SceneLoadType::LoadingFadeAsync));
  EXPECT_FALSE(level->LoadScene("core_demo_target", 0, SceneLoadType::Default));
  // The start event comes during the call, before any frame has run. The refused request adds no
  // start event of its own.
  EXPECT_EQ(steps, (Steps{"start:demo"}));
  Watch(60);  // "Loading" is up, the route still runs: still refused
  EXPECT_EQ(eng().scenes().active().name(), "Loading");
  EXPECT_FALSE(level->LoadScene("core_demo_target", 0, SceneLoadType::Default));
  Watch(120);
  EXPECT_EQ(eng().scenes().active().name(), "demo");
  EXPECT_TRUE(level->LoadScene("core_demo_target", 0, SceneLoadType::Default));
}

TEST_F(MgrLevelTest, AnUnknownModeNeverLeavesTheLoaderLocked) {
  EXPECT_FALSE(level->LoadScene("demo", 0, static_cast<SceneLoadType>(9)));
  // A flag left set here would make the manager refuse later loads, as in the test above.
  EXPECT_FALSE(level->isLoading);
  EXPECT_TRUE(log_->Contains("unknown load mode 9"));
}

TEST_F(MgrLevelTest, ALoadThatFailsGoesBackToTheMapWithOneError) {
  struct Case {
    const char* what;
    AssetType assets;
    std::function<void()> fail;
    const char* error;  // a fragment of the one error line
    const char* back;
  };
  // Asset type and mode together decide where the load breaks: at the scene itself, behind
  // "Loading", or at the bundle. The last case reports the map as the failed scene, so the way
  // back has to lead to the title instead of the map.
  const Case cases[] = {
      {"no such scene", AssetType::Resource,
       [this] { level->LoadScene("no_such_scene", 0, SceneLoadType::FadeAsync); },
       "Scene 'no_such_scene' could not be loaded", MgrLevel::kMapScene},
      {"no such scene, through Loading", AssetType::Resource,
       [this] { level->LoadScene("no_such_scene", 0, SceneLoadType::LoadingCacheStreamFadeAsync); },
       "Scene 'no_such_scene' could not be loaded", MgrLevel::kMapScene},
      {"directly", AssetType::Resource, [this] { level->LoadScene("no_such_scene", 0, SceneLoadType::Default); },
       "Scene 'no_such_scene' could not be loaded", MgrLevel::kMapScene},
      {"no such bundle", AssetType::Bundle,
       [this] { level->LoadScene("no_such_level", 0, SceneLoadType::LoadingCacheStreamFadeAsync); },
       "no_such_level", MgrLevel::kMapScene},
      {"no such bundle, streamed", AssetType::Bundle,
       [this] { level->LoadScene("no_such_level", 0, SceneLoadType::StreamFadeAsync); }, "no_such_level",
       MgrLevel::kMapScene},
      {"the map itself", AssetType::Resource,
       [this] { level->GoBackAfterFailure(MgrLevel::kMapScene, "the map is broken"); }, "the map is broken",
       MgrLevel::kTitleScene},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    App::GetInstance()->_AssetType = c.assets;
    eng().scenes().ResetActiveScene();
    std::vector<std::string> errors, failed;
    // Error lines are counted from a subscription of their own, so a failure reported twice on its
    // way back is noticed.
    int hook = Log::Subscribe([&](LogLevel l, std::string_view line) {
      if (l == LogLevel::Error) errors.emplace_back(line);
    });
    int failHook = level->OnLoadFailed.Add([&](const std::string& n) { failed.push_back(n); });
    c.fail();
    Watch(300);
    // Both hooks refer to vectors local to this turn of the loop, so they are removed before those
    // go out of scope. It also has to happen before ASSERT_EQ, which leaves the test at once when
    // it fails.
    Log::Unsubscribe(hook);
    level->OnLoadFailed.Remove(failHook);
    EXPECT_EQ(eng().scenes().active().name(), c.back);
    EXPECT_FALSE(level->isLoading);
    EXPECT_EQ(FadeScene::Instance()->direction(), -1) << "the veil is down";
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back());
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_EQ(failed.size(), 1u);
  }
}

TEST_F(MgrLevelTest, TheCleanUpDropsPendingCalls) {
  bool ran = false;
  // Two seconds are 120 frames, so the call would have run within the 200 watched below if the
  // load's clean-up had not dropped it.
  App::GetTool()->DelayCall(2, [&] { ran = true; });
  level->LoadScene("demo", 0, SceneLoadType::Default);
  Watch(200);
  EXPECT_FALSE(ran);
}

}  // namespace
