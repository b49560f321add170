#pragma once
#include <string>

namespace testing_support {

/// A run of the game's own binary: its exit code and what it printed on standard output.
struct GameRun {
  int exitCode = -1;
  std::string out;
};

/// Runs dinochase with these arguments (quoted as a shell would want them) to its end; its standard
/// error is dropped.
GameRun PlayGame(const std::string& args);

}  // namespace testing_support
