/*
 * Runs the Autoplayer against the real scenes and reads what it did from its transcript. One test
 * lets it tap a level open and looks for the stages it wrote down; the other makes a load fail and
 * expects the run to end on the map with a quit request.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "level/autoplayer.hpp"
#include "level/game_controller.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class AutoplayerTest : public testing_support::EngineTest {};

TEST_F(AutoplayerTest, TapsThroughTheOverlayAndReportsEachStage) {
  GameObject* player = GameObject::Create("Autoplayer");
  // The object has to outlive the scene change that follows, or the autoplayer and its transcript
  // would go with the old scene.
  DontDestroyOnLoad(player);
  auto* autoplay = player->AddComponent<Autoplayer>();
  eng().scenes().LoadScene("test_level");
  Frames(300);
  GameController* game = GameController::Find();
  ASSERT_NE(game, nullptr);
  EXPECT_NE(game->GetStage(), LevelStage::Title);  // the overlay was closed by a tap
  EXPECT_NE(autoplay->transcript().find("stage Title"), std::string::npos);
  EXPECT_NE(autoplay->transcript().find("stage OnStage"), std::string::npos);
}

TEST_F(AutoplayerTest, ARunEndsOnTheMapAfterALoadFails) {
  GameObject* player = GameObject::Create("Autoplayer");
  DontDestroyOnLoad(player);
  auto* autoplay = player->AddComponent<Autoplayer>();
  // The quit request is static state that outlasts a test, so it is cleared both before the run
  // and after it.
  Platform::ClearQuit();
  Frames(1);
  App::GetLevelManager()->LoadScene("no_such_level", 0, SceneLoadType::LoadingCacheStreamFadeAsync);
  for (int i = 0; i < 600 && !Platform::quitRequested(); ++i) Frames(1);
  EXPECT_TRUE(Platform::quitRequested()) << autoplay->transcript();
  EXPECT_EQ(eng().scenes().active().name(), MgrLevel::kMapScene);
  EXPECT_NE(autoplay->transcript().find("'no_such_level' could not be loaded"), std::string::npos);
  EXPECT_NE(autoplay->transcript().find("run ended"), std::string::npos);
  Platform::ClearQuit();
}

}  // namespace
