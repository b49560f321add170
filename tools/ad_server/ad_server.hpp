#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace adserver {

/// How the server can be told to misbehave, for the game's tests and for trying the panels by hand.
enum class Fault {
  None,
  Delay,        ///< answers, but only after delayMs
  NotFound,     ///< 404
  GarbageJson,  ///< a body that is not JSON
  WrongTypes,   ///< JSON whose fields have the wrong types
  Oversized,    ///< a body larger than any list or picture of ours (6 MB)
  NotAPicture,  ///< text where a picture should be
  CutMidBody,   ///< announces the whole length, sends half and closes the connection
};
std::optional<Fault> ParseFault(std::string_view name);

/// Serves the sample catalogue under "/ad2/" and the top list under "/adtop/" from a content folder
/// (ad2/AdConfig.json, adtop/AdTopConfig.json, Texture/<name>.png or .svg for both roots' pictures).
/// A picture asked for as .jpg or .png is the file of that name with either extension.
class AdServer {
public:
  explicit AdServer(std::filesystem::path contentDir);
  ~AdServer();
  AdServer(const AdServer&) = delete;
  AdServer& operator=(const AdServer&) = delete;

  /// Binds (port 0: a free one) and serves on a thread of its own; the port, or -1.
  int Start(const std::string& host = "127.0.0.1", int port = 0);
  /// Binds and serves on the calling thread until Stop; false when the port cannot be bound.
  bool Listen(const std::string& host, int port);
  void Stop();

  /// Every request whose path contains match (empty: every request) gets the fault from now on.
  void SetFault(Fault fault, std::string match = "", int delayMs = 0);
  void ClearFaults();

  /// The paths (with queries) asked for so far.
  std::vector<std::string> requests() const;
  int Count(std::string_view fragment) const;

private:
  struct Rule {
    Fault fault;
    std::string match;
    int delayMs;
  };
  void Route();
  std::optional<Rule> RuleFor(const std::string& path) const;

  std::filesystem::path content_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<Rule> rules_;
  std::vector<std::string> requests_;
};

}  // namespace adserver
