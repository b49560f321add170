#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Game code writes its own lines through it exactly as it defines them;
/// subscribers (the test console, tests) see every line that is written while logging is on.
class Log {
public:
  using Subscriber = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  /// Switched off, no subscriber is called and only warnings and errors still reach the console.
  static void SetEnabled(bool on);
  static bool Enabled();

  /// The console sink (stdout for info, stderr for warnings and errors); tests silence it.
  static void SetConsoleOutput(bool on);

  static int Subscribe(Subscriber subscriber);
  static void Unsubscribe(int id);
};

}  // namespace engine
