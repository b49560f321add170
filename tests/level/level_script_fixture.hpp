#pragma once
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dinosaurs/sea_boss.hpp"
#include "engine/audio/audio_source.hpp"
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
  /// The clip the object's own audio source plays, "" when it plays none.
  static std::string PlayingOn(engine::GameObject& object) {
    engine::AudioSource* s = object.GetComponent<engine::AudioSource>();
    return s && s->isPlaying() && s->clip() ? s->clip()->name : "";
  }
  /// A sea boss on patrol answers a volley by its state: a hit costs it one health and a counter, a
  /// miss sends it rushing, and a volley in any other state changes nothing; each time it gets back
  /// to its patrol. Then its last hit: the defeat run-off ends the battle.
  void ExpectSeaBossVolleysByState(dino::SeaBoss* boss) {
    using dino::BossState;
    boss->attackTime = 1000;
    struct Case {
      BossState before;
      bool struck;
      BossState after;
      int healthLost;
    };
    for (const Case& c : {Case{BossState::move, true, BossState::hit, 1}, Case{BossState::move, false, BossState::rush, 0},
                          Case{BossState::rush, true, BossState::rush, 0}, Case{BossState::goback, true, BossState::goback, 0},
                          Case{BossState::counter, true, BossState::counter, 0}}) {
      boss->state = c.before;
      boss->SetAnimation(boss->swim, true);
      const int hp = boss->healthPoint;
      boss->OnHit(c.struck);
      EXPECT_EQ(boss->state, c.after) << static_cast<int>(c.before) << " " << c.struck;
      Frames(1);
      EXPECT_EQ(hp - boss->healthPoint, c.healthLost) << static_cast<int>(c.before) << " " << c.struck;
      ASSERT_GE(RunUntil([&] { return boss->state == BossState::move; }, 20 * 60), 0)
          << static_cast<int>(c.before) << " " << c.struck << " stuck in " << static_cast<int>(boss->state);
    }
    boss->healthPoint = 1;
    boss->OnHit(true);
    ASSERT_GE(RunUntilStage(dino::LevelStage::EndBattle, 12 * 60), 0);
    EXPECT_EQ(boss->state, BossState::defeat);
  }
  dino::GameController* game = nullptr;
  L* level = nullptr;
};

}  // namespace testing_support
