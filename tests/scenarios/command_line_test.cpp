// The game's command line: what it refuses, it refuses at once and says why.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "support/engine_fixture.hpp"
#include "support/game_run.hpp"

namespace {

// What the game says on standard error; its standard output is dropped.
testing_support::GameRun Start(const std::string& args) {
  return testing_support::RunCommand(fmt::format("'{}' {} 2>&1 >/dev/null", DC_DINOCHASE_EXE, args));
}

TEST(CommandLineTest, ABadFrameCountOrWindowSizeEndsTheRunSayingWhatIsWanted) {
  testing_support::TempDir data;
  struct Case {
    const char* args;
    const char* said;
  };
  const Case cases[] = {
      {"--frames -3", "--frames: wants a whole number of frames from 0 (no limit) to 2147483647, not '-3'"},
      {"--frames many", "not 'many'"},
      {"--frames 99999999999", "not '99999999999'"},
      {"--window 1280", "--window wants WxH, each side from 64 to 16384"},
      {"--window 99999x720", "not '99999x720'"},
      {"--window 10x10", "not '10x10'"},
      {"--campaign", "--campaign is played by the built-in player: add --autoplay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    auto run = Start(fmt::format("--headless --scene title {} --data-dir '{}'", c.args, data.path().string()));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
  }
}

}  // namespace
