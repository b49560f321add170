#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/render_system.hpp"
#include "engine/time/time.hpp"
#include "level/game_controller.hpp"
#include "support/menu_fixture.hpp"
#include "vehicles/player_controller.hpp"

namespace testing_support {

/// A level scene played headless through its script L: steps by game time, and tells when the child
/// has control (what a cut-scene's knock-back takes away and its Exploration gives back).
template <class L> class LevelScriptTest : public MenuTest {
protected:
  void OpenLevel(const std::string& scene) {
    // Nobody looks at these frames: visibility is still worked out, nothing is painted.
    eng().template GetSystem<engine::RenderSystem>()->SetDrawPixels(false);
    Open(scene);
    game = dino::GameController::Find();
    ASSERT_NE(game, nullptr);
    level = dynamic_cast<L*>(game->GetLevel());
    ASSERT_NE(level, nullptr);
  }
  // Steps until the condition holds; the game time it first held, or a negative value.
  double RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return engine::Time::time;
      Frames(1);
    }
    return done() ? engine::Time::time : -1;
  }
  double RunUntilStage(dino::LevelStage s, int maxFrames) {
    return RunUntil([&] { return game->GetStage() == s; }, maxFrames);
  }
  bool InControl() const { return game->GetPlayer() && game->GetPlayer()->moveMode; }
  double RunUntilInControl(int maxFrames) {
    return RunUntil([&] { return InControl(); }, maxFrames);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  // From the overlay through the door-and-lift start: the time Exploration began.
  double PlayToExploration(const std::string& scene) {
    OpenLevel(scene);
    if (RunUntilStage(dino::LevelStage::Title, 60) < 0) return -1;
    RunFor(2);
    Tap({640, 360});
    return RunUntilStage(dino::LevelStage::Exploration, 20 * 60);
  }
  dino::GameController* game = nullptr;
  L* level = nullptr;
};

}  // namespace testing_support
