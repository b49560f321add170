// The real game in a real window, played with a mouse: an X server in memory (Xvfb) holds the window,
// xdotool sends it the presses, moves and releases a child's hand would, and the game's --trace lines
// say where it has got to. A picture of the window is kept of every screen it reached.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/engine_fixture.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

#ifndef DC_SANITIZED  // a real-time run: the release build plays it, the sanitizer build would only crawl

constexpr int kWidth = 1280, kHeight = 720;

bool OnPath(const std::string& program) {
  return std::system(fmt::format("command -v '{}' >/dev/null 2>&1", program).c_str()) == 0;
}

/// A child process, stopped (by its id) when this goes.
struct Child {
  pid_t pid = -1;
  ~Child() { Stop(); }
  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    pid = -1;
  }
};

/// Xvfb on a display it picks itself; its screen is kept as an XWD file in `fbdir`.
std::optional<int> StartXvfb(Child& xvfb, const fs::path& fbdir) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  xvfb.pid = fork();
  if (xvfb.pid == 0) {
    close(fds[0]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = fmt::format("{}x{}x24", kWidth, kHeight);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir", fbdir.c_str(),
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes its display number once it is ready for clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return std::nullopt;
  return std::atoi(number.c_str());
}

/// The game under the X server, its standard output read line by line as it comes.
class Game {
public:
  Game(int display, const fs::path& dataDir, const fs::path& errLog) : display_(display) {
    int fds[2];
    if (pipe(fds) != 0) return;
    child_.pid = fork();
    if (child_.pid == 0) {
      close(fds[0]);
      dup2(fds[1], STDOUT_FILENO);
      int err = open(errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, STDERR_FILENO);
      setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);  // the test's own environment asks for offscreen
      const std::string size = fmt::format("{}x{}", kWidth, kHeight);
      execl(DC_DINOCHASE_EXE, DC_DINOCHASE_EXE, "--trace", "--window", size.c_str(), "--data-dir", dataDir.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~Game() {
    child_.Stop();
    if (out_ >= 0) close(out_);
  }

  /// Waits for a line holding `what`, reading on from the last one found; false after `limit`.
  bool WaitFor(const std::string& what, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
        std::string line = pending_.substr(0, nl);
        pending_.erase(0, nl + 1);
        transcript_ += line + "\n";
        if (line.find(what) != std::string::npos) return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left <= 0ms || out_ < 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[4096];
      ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) return false;  // the game has ended
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  /// xdotool, on this display.
  bool X(const std::string& args) const {
    return std::system(fmt::format("DISPLAY=:{} xdotool {} >/dev/null 2>&1", display_, args).c_str()) == 0;
  }
  /// A finger's tap: down, held for a moment, up.
  void Tap(int x, int y) const { X(fmt::format("mousemove {} {} mousedown 1 sleep 0.1 mouseup 1", x, y)); }
  /// Down at the start, then `steps` moves of (dx, dy) a frame or two apart, then up.
  void Drag(int x, int y, int dx, int dy, int steps) const {
    std::string moves;
    for (int i = 1; i <= steps; ++i) moves += fmt::format(" mousemove {} {} sleep 0.03", x + dx * i, y + dy * i);
    X(fmt::format("mousemove {} {} mousedown 1 sleep 0.1{} mouseup 1", x, y, moves));
  }
  /// Taps until a line holding `what` comes, as a child taps again when nothing happens.
  bool TapUntil(int x, int y, const std::string& what, int tries = 12) {
    for (int i = 0; i < tries; ++i) {
      Tap(x, y);
      if (WaitFor(what, 1500ms)) return true;
    }
    return false;
  }

  const std::string& transcript() const { return transcript_; }

private:
  int display_;
  Child child_;
  int out_ = -1;
  std::string pending_;
  std::string transcript_;
};

std::uint32_t Big32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
         static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}

/// Xvfb's screen (an XWD file of 32-bit pixels) saved as a PNG; the window covers the whole screen.
bool SaveScreen(const fs::path& xwd, const fs::path& png) {
  std::ifstream in(xwd, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 100) return false;
  const std::uint32_t headerSize = Big32(b, 0), width = Big32(b, 16), height = Big32(b, 20), byteOrder = Big32(b, 28),
                      bitsPerPixel = Big32(b, 44), bytesPerLine = Big32(b, 48), redMask = Big32(b, 56),
                      greenMask = Big32(b, 60), blueMask = Big32(b, 64), colours = Big32(b, 76);
  const std::size_t pixels = headerSize + colours * 12;
  if (bitsPerPixel != 32 || b.size() < pixels + static_cast<std::size_t>(bytesPerLine) * height) return false;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = &b[pixels + static_cast<std::size_t>(y) * bytesPerLine + x * 4];
      const std::uint32_t v = byteOrder == 0 ? (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24)
                                             : (static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
      unsigned char* o = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      o[0] = static_cast<unsigned char>((v & redMask) >> Shift(redMask));
      o[1] = static_cast<unsigned char>((v & greenMask) >> Shift(greenMask));
      o[2] = static_cast<unsigned char>((v & blueMask) >> Shift(blueMask));
    }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), static_cast<int>(width), static_cast<int>(height), 24,
                                                      static_cast<int>(width * 3), SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, png.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

TEST(WindowScenario, AMouseLeadsTheRealWindowFromTheSplashIntoLevelOnesExploration) {
  ASSERT_TRUE(OnPath("Xvfb")) << "Xvfb is not installed, so the game has no X display to open its window on: "
                                 "bash scripts/setup installs it (Debian package xvfb)";
  ASSERT_TRUE(OnPath("xdotool")) << "xdotool is not installed, so no mouse can reach the window: "
                                    "bash scripts/setup installs it (Debian package xdotool)";
  const fs::path shots = fs::path(DC_TEST_OUTPUT_DIR) / "window";
  fs::remove_all(shots);
  fs::create_directories(shots);
  testing_support::TempDir work;
  Child xvfb;
  std::optional<int> display = StartXvfb(xvfb, work.path());
  ASSERT_TRUE(display) << "Xvfb did not start";
  const fs::path screen = work.path() / "Xvfb_screen0";

  Game game(*display, work.path(), shots / "game-stderr.txt");
  std::vector<std::string> kept;
  auto Keep = [&](const std::string& name) {
    std::this_thread::sleep_for(300ms);  // the frame after the change is on the screen
    const fs::path png = shots / fmt::format("{:02}_{}.png", kept.size() + 1, name);
    EXPECT_TRUE(SaveScreen(screen, png)) << "no picture of " << name;
    kept.push_back(png.string());
  };
  auto Reached = [&](const std::string& what, std::chrono::milliseconds limit = 20s) {
    const bool ok = game.WaitFor(what, limit);
    EXPECT_TRUE(ok) << "never reached " << what << "; so far:\n" << game.transcript();
    return ok;
  };

  // The splash and the logo play by themselves (a tap skips the logo once its skip button is live).
  ASSERT_TRUE(Reached("scene 'splash'"));
  Keep("splash");
  ASSERT_TRUE(Reached("scene 'logo'"));
  Keep("logo");
  std::this_thread::sleep_for(2500ms);
  game.Tap(kWidth / 2, kHeight / 2);
  ASSERT_TRUE(Reached("scene 'title'", 15s));
  std::this_thread::sleep_for(3s);  // the start button has risen
  Keep("title");
  // The orange play button in the lower right.
  ASSERT_TRUE(game.TapUntil(1052, 610, "scene '12_level_select'")) << game.transcript();
  std::this_thread::sleep_for(5500ms);  // the map's opening pan
  Keep("map");
  // A drag to the right looks left, past the first level; the map springs back to its edge, where
  // level one's dinosaur stands to the right of the middle.
  game.Drag(400, 400, 30, 0, 14);
  std::this_thread::sleep_for(1500ms);
  Keep("map_dragged");
  ASSERT_TRUE(game.TapUntil(890, 266, "scene '13_driver_select'", 8)) << game.transcript();
  std::this_thread::sleep_for(2500ms);  // the play button has arrived
  game.Tap(228, 222);                   // the first child
  std::this_thread::sleep_for(500ms);
  Keep("driver");
  ASSERT_TRUE(game.TapUntil(1140, 572, "scene '14_car_select'")) << game.transcript();
  std::this_thread::sleep_for(1500ms);
  game.Tap(184, 629);  // the first car
  std::this_thread::sleep_for(500ms);
  Keep("car");
  ASSERT_TRUE(game.TapUntil(1140, 398, "scene 'level1'")) << game.transcript();
  ASSERT_TRUE(Reached("stage Title"));
  std::this_thread::sleep_for(1500ms);
  Keep("level1_title");
  // A tap closes the picture that opens the level; the car rolls on stage and the drive begins.
  ASSERT_TRUE(game.TapUntil(kWidth / 2, kHeight / 2, "stage OnStage", 6)) << game.transcript();
  ASSERT_TRUE(Reached("stage Exploration", 30s));
  std::this_thread::sleep_for(1s);
  Keep("level1_exploration");

  std::string list;
  for (const std::string& k : kept) list += "  " + k + "\n";
  std::cout << "Pictures of the window:\n" << list;
  RecordProperty("screenshots", list);
}

#endif

}  // namespace
