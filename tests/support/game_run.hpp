#pragma once
#include <string>

namespace testing_support {

/// A finished run of a program: its exit code and what it printed (on the stream the command sent
/// down the pipe).
struct GameRun {
  int exitCode = -1;
  std::string out;
};

/// Runs a shell command line to its end, reading its standard output.
GameRun RunCommand(const std::string& command);

/// Runs dinochase with these arguments (quoted as a shell would want them) to its end; its standard
/// error is dropped.
GameRun PlayGame(const std::string& args);

}  // namespace testing_support
