// The levels as the game itself plays them headless: the real binary, the autoplayer on the touch path,
// from the overlay to the finish screen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/store/settings_store.hpp"
#include "support/engine_fixture.hpp"
#include "support/game_run.hpp"

namespace {

using testing_support::GameRun;
using testing_support::PlayGame;

struct Level {
  const char* scene;
  int number;  // level N puts its boss and its prey in the book: Dinosaur<2N-1> and Dinosaur<2N>
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.scene; }

class LevelAutoplay : public testing::TestWithParam<std::tuple<Level, int>> {};

TEST_P(LevelAutoplay, PlaysFromTheOverlayToTheFinishScreen) {
  const auto [level, seed] = GetParam();
  const std::string boss = fmt::format("Dinosaur{}", 2 * level.number - 1);
  const std::string prey = fmt::format("Dinosaur{}", 2 * level.number);
  testing_support::TempDir data;
  // Game time, not wall time: a level takes about three minutes, so this is a generous cap.
  GameRun run = PlayGame(fmt::format("--headless --scene {} --autoplay --seed {} --frames 30000 --data-dir '{}'", level.scene,
                                 seed, data.path().string()));
  ASSERT_EQ(run.exitCode, 0) << run.out;

  // Every stage, in the order the level goes through them.
  const std::vector<std::string> stages = {"Title",   "OnStage",     "Exploration", "EnterPursuit",
                                           "Pursuit", "EnterBattle", "Battle",      "EndBattle"};
  std::size_t at = 0;
  for (const std::string& stage : stages) {
    std::size_t found = run.out.find(": stage " + stage + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no stage " << stage << " after the ones before it:\n" << run.out;
    at = found;
  }
  EXPECT_NE(run.out.find("autoplay: boss defeated\n", at), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(fmt::format("autoplay: stored {}, {}\n", boss, prey), at), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("requested scene '12_level_select'\n", at), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("autoplay: level finished\n", at), std::string::npos) << run.out;

  // And the book's keys are in the saved file, not only in what was printed.
  engine::SettingsStore saved;
  ASSERT_TRUE(saved.Open(data.path() / "settings.db"));
  EXPECT_EQ(saved.GetInt(boss), 1);
  EXPECT_EQ(saved.GetInt(prey), 1);
  EXPECT_FALSE(saved.HasKey(fmt::format("Dinosaur{}", 2 * level.number + 1)));
}

// Whole levels are played in the release build; under the sanitizers one level stands for them all.
#ifdef DC_SANITIZED
const auto kLevels = testing::Values(Level{"level1", 1});
const auto kSeeds = testing::Values(1);
#else
const auto kLevels = testing::Values(Level{"level1", 1}, Level{"level2", 2}, Level{"level3", 3},
                                     Level{"level4", 4}, Level{"level5", 5}, Level{"level6", 6},
                                     Level{"level7", 7}, Level{"level8", 8}, Level{"level9", 9},
                                     Level{"level10", 10});
const auto kSeeds = testing::Values(1, 2, 3);
#endif

INSTANTIATE_TEST_SUITE_P(Seeds, LevelAutoplay, testing::Combine(kLevels, kSeeds),
                         [](const auto& info) {
                           return fmt::format("{}Seed{}", std::get<0>(info.param).scene, std::get<1>(info.param));
                         });

TEST(HeadlessRun, AScreenshotOfTheFirstFrameEndsAfterThatFrame) {
  testing_support::TempDir data;
  const auto shot = data.path() / "first.png";
  // Were the one frame read as no limit, the run would go on to the ten-minute cap.
  GameRun run = PlayGame(fmt::format("--headless --scene level1 --frames 1 --data-dir '{}' --screenshot '{}'",
                                 data.path().string(), shot.string()));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

}  // namespace
