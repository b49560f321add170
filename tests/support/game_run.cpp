/*
 * Runs shell commands through a pipe, gathering their output and exit code; the game's launch is
 * one such command.
 */
#include "support/game_run.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testing_support {

GameRun RunCommand(const std::string& command) {
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  // A shell killed by a signal reports -1, like a pipe that failed to open.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

GameRun PlayGame(const std::string& args) {
  return RunCommand(fmt::format("'{}' {} 2>/dev/null", DC_DINOCHASE_EXE, args));
}

}  // namespace testing_support
