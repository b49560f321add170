#include "engine/log/log.hpp"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  bool enabled = true;
  bool console = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Subscriber>> subscribers;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  // Switched off, warnings and errors still reach the console so a release run can be diagnosed
  // (a missing picture or sound is a warning).
  if (!s.enabled && !(s.console && level != LogLevel::Info)) return;
  if (s.console) {
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    std::fflush(out);
  }
  if (!s.enabled) return;
  // A subscriber may unsubscribe itself while being called: walk a copy.
  auto subscribers = s.subscribers;
  for (auto& [id, fn] : subscribers) fn(level, message);
}

void Log::SetEnabled(bool on) { State().enabled = on; }
bool Log::Enabled() { return State().enabled; }
void Log::SetConsoleOutput(bool on) { State().console = on; }

int Log::Subscribe(Subscriber subscriber) {
  auto& s = State();
  int id = s.nextId++;
  s.subscribers.emplace_back(id, std::move(subscriber));
  return id;
}

void Log::Unsubscribe(int id) {
  auto& subs = State().subscribers;
  std::erase_if(subs, [id](auto& entry) { return entry.first == id; });
}

}  // namespace engine
