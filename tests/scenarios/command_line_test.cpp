// The game's command line: what it refuses, it refuses at once and says why.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/engine_fixture.hpp"

namespace {

struct Outcome {
  int exitCode = -1;
  std::string err;
};

Outcome Start(const std::string& args) {
  Outcome run;
  std::string command = fmt::format("'{}' {} 2>&1 >/dev/null", DC_DINOCHASE_EXE, args);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.err.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome run = Start(fmt::format("--headless --scene title {} --data-dir '{}'", c.args, data.path().string()));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

}  // namespace
