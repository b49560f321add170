#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dinosaurs/sea_boss.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/tween/tween.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/submarine.hpp"

namespace testing_support {

/// A sea level played through its script L, with what the sea levels' tests share: the submarine,
/// the clip on a creature's own source, the way straight into the battle and the sea boss's answers
/// to the child's volleys.
template <class L> class SeaLevelScriptTest : public LevelScriptTest<L> {
protected:
  using Base = LevelScriptTest<L>;
  dino::Submarine* Sub() const { return this->game->GetSubmarine(); }
  /// The clip the object's own audio source plays, "" when it plays none.
  static std::string PlayingOn(engine::GameObject& object) {
    engine::AudioSource* s = object.GetComponent<engine::AudioSource>();
    return s && s->isPlaying() && s->clip() ? s->clip()->name : "";
  }
  static bool OneOf(const std::string& clip, const std::vector<std::string>& clips) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }

  /// Opens the scene and taps the overlay away: seconds from OnStage to Exploration, the launch's
  /// hand-over; a negative number when either stage never came.
  double LaunchHandOverSeconds(const std::string& scene) {
    Base::OpenLevel(scene);
    if (this->RunUntilStage(dino::LevelStage::Title, 60) < 0) return -1;
    this->RunFor(1);
    this->Tap({640, 360});
    const double onStage = this->RunUntilStage(dino::LevelStage::OnStage, 3 * 60);
    if (onStage < 0) return -1;
    const double exploration = this->RunUntilStage(dino::LevelStage::Exploration, 12 * 60);
    return exploration < 0 ? -1 : exploration - onStage;
  }

  /// Straight into the battle (the route's checkpoints the submarine is carried past would start
  /// their scenes): the submarine at its battle place, the boss at its own, done roaring, on patrol.
  void StartSeaBattle(dino::SeaBoss* boss) {
    this->level->zone->gameObject().SetActive(false);
    this->game->SetStage(dino::LevelStage::EnterPursuit);
    ASSERT_GE(this->RunUntilStage(dino::LevelStage::Pursuit, 6 * 60), 0);
    this->game->SetStage(dino::LevelStage::EnterBattle);
    ASSERT_GE(this->RunUntilStage(dino::LevelStage::Battle, 6 * 60), 0);
    ASSERT_GE(this->RunUntil([&] { return boss->state == dino::BossState::move; }, 20 * 60), 0);
    const float x = this->level->battlePos->transform().position().x;
    ASSERT_GE(this->RunUntil([&] { return std::fabs(Sub()->transform().position().x - x) < 0.5f; }, 10 * 60), 0);
    ASSERT_GE(this->RunUntil([&] {
                return !engine::tweens::IsTweening(&boss->gameObject()) && boss->Showing() == boss->swim;
              }, 40 * 60), 0) << "the boss never settled at its battle place";
  }

  /// In the battle: what a volley that hits or misses does in each state, what it costs, and that the
  /// boss always comes back to its patrol; then its last hit ends the battle.
  void ExpectVolleysByState(dino::SeaBoss* boss) {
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
                          Case{BossState::goback, false, BossState::goback, 0},
                          Case{BossState::counter, true, BossState::counter, 0}}) {
      const std::string what = std::to_string(static_cast<int>(c.before)) + (c.struck ? " hit" : " missed");
      boss->state = c.before;
      boss->SetAnimation(boss->swim, true);
      const int hp = boss->healthPoint;
      boss->OnHit(c.struck);
      EXPECT_EQ(boss->state, c.after) << what;
      this->Frames(1);
      EXPECT_EQ(hp - boss->healthPoint, c.healthLost) << what;
      if (c.after == BossState::hit) {
        EXPECT_EQ(boss->state, BossState::counter) << "a survived hit answers with bubbles";
        EXPECT_TRUE(OneOf(PlayingOn(boss->gameObject()), boss->clips.hitCries)) << PlayingOn(boss->gameObject());
      }
      ASSERT_GE(this->RunUntil([&] { return boss->state == BossState::move; }, 20 * 60), 0)
          << what << " stuck in " << static_cast<int>(boss->state);
    }
    boss->healthPoint = 1;
    boss->OnHit(true);
    this->Frames(1);
    EXPECT_EQ(PlayingOn(boss->gameObject()), boss->clips.defeatVoice);
    ASSERT_GE(this->RunUntilStage(dino::LevelStage::EndBattle, 12 * 60), 0);
    EXPECT_EQ(boss->state, BossState::defeat);
  }
};

}  // namespace testing_support
