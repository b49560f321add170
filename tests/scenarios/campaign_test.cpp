// The whole game as one run: the real binary from the splash over the map into every level in map
// order, each finished, back to the map each time, and at the end into the dinosaur book.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/store/settings_store.hpp"
#include "support/engine_fixture.hpp"
#include "support/game_run.hpp"

namespace {

using testing_support::GameRun;
using testing_support::PlayGame;

#ifndef DC_SANITIZED

// The levels the campaign plays: those of the map whose scene is in the game, now every one.
constexpr int kCampaignLevels = 10;
// The icons on the map; those whose scene is not in the game are skipped.
constexpr int kMapLevels = 10;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class Campaign : public testing::TestWithParam<int> {};

TEST_P(Campaign, PlaysEveryLevelInMapOrderAndEndsInTheBook) {
  testing_support::TempDir data;
  GameRun run = PlayGame(fmt::format("--headless --autoplay --campaign --seed {} --data-dir '{}'", GetParam(),
                                     data.path().string()));
  ASSERT_EQ(run.exitCode, 0) << run.out;

  // From the splash over the title to the map, and each level from its icon, in map order.
  std::size_t at = run.out.find("scene 'splash'\n");
  ASSERT_NE(at, std::string::npos) << run.out;
  for (const char* scene : {"title", "12_level_select"}) {
    at = run.out.find(fmt::format("scene '{}'\n", scene), at);
    ASSERT_NE(at, std::string::npos) << "no " << scene << " after the splash:\n" << run.out;
  }
  for (int n = 1; n <= kCampaignLevels; ++n) {
    SCOPED_TRACE(fmt::format("level {}", n));
    for (const std::string& step :
         {std::string("scene '12_level_select'\n"), std::string("scene '13_driver_select'\n"),
          fmt::format("scene 'level{}'\n", n), std::string("autoplay: boss defeated\n"),
          fmt::format("autoplay: stored Dinosaur{}, Dinosaur{}\n", 2 * n - 1, 2 * n),
          std::string("autoplay: level finished\n"), fmt::format("autoplay: summary of 'level{}': game time ", n)}) {
      at = run.out.find(step, at);
      ASSERT_NE(at, std::string::npos) << "no '" << step << "' in its place:\n" << run.out;
    }
  }
  EXPECT_EQ(Count(run.out, "autoplay: level finished\n"), std::size_t{kCampaignLevels}) << run.out;
  EXPECT_EQ(Count(run.out, "' skipped: its scene is not in the game\n"), std::size_t{kMapLevels - kCampaignLevels})
      << run.out;
  // Back on the map once more, and from there into the book, where each level's two dinosaurs stand.
  for (const std::string& step :
       {std::string("scene '12_level_select'\n"), std::string("scene 'dinosaur_book'\n"),
        fmt::format("autoplay: book reached: {} of 20 dinosaurs live\n", 2 * kCampaignLevels),
        fmt::format("autoplay: campaign finished: {} levels (", kCampaignLevels)}) {
    at = run.out.find(step, at);
    ASSERT_NE(at, std::string::npos) << "no '" << step << "' at the end:\n" << run.out;
  }

  // The book's keys are in the saved file, every one of them and no more.
  engine::SettingsStore saved;
  ASSERT_TRUE(saved.Open(data.path() / "settings.db"));
  for (int n = 1; n <= 2 * kCampaignLevels; ++n) EXPECT_EQ(saved.GetInt(fmt::format("Dinosaur{}", n)), 1) << n;
  EXPECT_FALSE(saved.HasKey(fmt::format("Dinosaur{}", 2 * kCampaignLevels + 1)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Campaign, testing::Values(1, 2, 3),
                         [](const auto& info) { return fmt::format("Seed{}", info.param); });

#else

// Under the sanitizers the campaign's first stretch stands for it: the menus by the campaign's route
// into level one and its first stages.
TEST(Campaign, BeginsAtTheSplashAndTakesTheMapsFirstLevel) {
  testing_support::TempDir data;
  GameRun run = PlayGame(fmt::format("--headless --autoplay --campaign --seed 1 --frames {} --data-dir '{}'", 60 * 60,
                                     data.path().string()));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::size_t at = 0;
  for (const char* step : {"scene 'splash'\n", "scene '12_level_select'\n", "scene '13_driver_select'\n",
                           "scene '14_car_select'\n", "scene 'level1'\n", "stage Exploration\n"}) {
    at = run.out.find(step, at);
    ASSERT_NE(at, std::string::npos) << "no " << step << run.out;
  }
}

#endif

}  // namespace
