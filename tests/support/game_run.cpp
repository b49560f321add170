#include "support/game_run.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testing_support {

GameRun PlayGame(const std::string& args) {
  GameRun run;
  std::string command = fmt::format("'{}' {} 2>/dev/null", DC_DINOCHASE_EXE, args);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testing_support
