#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/fade_scene.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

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
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      std::string scene = eng().scenes().active().name();
      if (scene != lastScene) steps.push_back("scene:" + (lastScene = scene));
      float dir = FadeScene::Instance()->direction();
      if (dir != lastDirection) steps.push_back((lastDirection = dir) > 0 ? "veil:up" : "veil:down");
    }
  }
  MgrLevel* level = nullptr;
  std::vector<std::string> steps;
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
  EXPECT_EQ(steps, (Steps{"start:demo"}));
  Watch(60);  // "Loading" is up, the route still runs: still refused
  EXPECT_EQ(eng().scenes().active().name(), "Loading");
  EXPECT_FALSE(level->LoadScene("core_demo_target", 0, SceneLoadType::Default));
  Watch(120);
  EXPECT_EQ(eng().scenes().active().name(), "demo");
  EXPECT_TRUE(level->LoadScene("core_demo_target", 0, SceneLoadType::Default));
}

TEST_F(MgrLevelTest, UnknownModeOrMissingSceneNeverLeavesTheLoaderLocked) {
  EXPECT_FALSE(level->LoadScene("demo", 0, static_cast<SceneLoadType>(9)));
  EXPECT_FALSE(level->isLoading);
  EXPECT_TRUE(log_->Contains("unknown load mode 9"));
  ASSERT_TRUE(level->LoadScene("no_such_scene", 0, SceneLoadType::FadeAsync));
  Watch(60);
  EXPECT_FALSE(level->isLoading);
  EXPECT_TRUE(log_->Contains("Scene 'no_such_scene' could not be loaded"));
}

TEST_F(MgrLevelTest, TheCleanUpDropsPendingCalls) {
  bool ran = false;
  App::GetTool()->DelayCall(2, [&] { ran = true; });
  level->LoadScene("demo", 0, SceneLoadType::Default);
  Watch(200);
  EXPECT_FALSE(ran);
}

}  // namespace
