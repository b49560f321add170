#pragma once
#include <gtest/gtest.h>

#include "dinosaurs/sea_boss.hpp"
#include "dinosaurs/sea_prey.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "level/game_controller.hpp"
#include "level/level_controller.hpp"
#include "support/engine_fixture.hpp"

namespace dino_test {

/// Open water with the submarine, a sea boss and a sea prey as stand-ins (their bases, on real
/// rigs), played headless up to the vehicle's spawn (stage Title).
class SeaLevelTest : public testing_support::EngineTest {
protected:
  void Open() {
    eng().scenes().LoadScene("sea_test_level");
    Frames(1);
    engine::Log::SetEnabled(true);
    game = dino::GameController::Find();
    ASSERT_NE(game, nullptr);
    level = game->GetLevel();
    boss = dynamic_cast<dino::SeaBoss*>(level->boss.get());
    prey = dynamic_cast<dino::SeaPrey*>(level->prey.get());
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(prey, nullptr);
    Frames(10);  // the vehicle spawns and the stage becomes Title
    ASSERT_NE(Vehicle(), nullptr);
    ASSERT_EQ(game->GetStage(), dino::LevelStage::Title);
  }

  /// Through the pursuit into the battle, the boss at its place patrolling.
  void StartBattle() {
    if (game->GetStage() != dino::LevelStage::Pursuit) StartPursuit();
    game->SetStage(dino::LevelStage::EnterBattle);
    ASSERT_TRUE(StepUntil([&] { return game->GetStage() == dino::LevelStage::Battle; }, 60 * 5));
    ASSERT_TRUE(StepUntil([&] { return boss->Showing() == boss->swim; }, 60 * 5));
    ASSERT_EQ(boss->state, dino::BossState::move);
  }

  void StartPursuit() {
    game->SetStage(dino::LevelStage::OnStage);  // the vehicle's collider comes on
    Frames(1);
    game->SetStage(dino::LevelStage::EnterPursuit);
    ASSERT_TRUE(StepUntil([&] { return game->GetStage() == dino::LevelStage::Pursuit; }, 60 * 5));
  }

  engine::GameObject* Vehicle() const { return game->vehicleObject.get(); }
  /// Full strikes make the level create its obstacles, which it logs; soft ones grant a power-up.
  int FullStrikes() const {
    int n = 0;
    for (const auto& line : log_->lines()) n += line.find("产生障碍") != std::string::npos;
    return n;
  }
  int SoftStrikes() const { return static_cast<int>(game->grantedBuffs.size()); }

  dino::GameController* game = nullptr;
  dino::LevelController* level = nullptr;
  dino::SeaBoss* boss = nullptr;
  dino::SeaPrey* prey = nullptr;
};

}  // namespace dino_test
