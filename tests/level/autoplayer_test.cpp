#include <gtest/gtest.h>

#include "core/app.hpp"
#include "level/autoplayer.hpp"
#include "level/game_controller.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class AutoplayerTest : public testing_support::EngineTest {};

TEST_F(AutoplayerTest, TapsThroughTheOverlayAndReportsEachStage) {
  GameObject* player = GameObject::Create("Autoplayer");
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

}  // namespace
