// dinochase: the game. A window where there is a display; headless (and repeatable) where there is not.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_types.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/object/game_object.hpp"
#include "level/autoplayer.hpp"
#include "level/progress_trace.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/engine.hpp"

namespace {

// The scene a child sees first.
constexpr const char* kFirstScene = "splash";
// Headless with no --frames: stop after ten minutes of game time rather than run for ever.
constexpr int kHeadlessFrameLimit = 60 * 60 * 10;
// The same for a campaign: ten minutes for each level of the map.
constexpr int kCampaignFrameLimit = kHeadlessFrameLimit * 10;

// A frame side larger than this no renderer here makes (and the software one would want gigabytes).
constexpr int kMaxWindowSide = 16384;

// A whole number in [low, high], every character of it; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Dino Chase"};
  bool headless = false, autoplay = false, campaign = false, trace = false;
  std::string scene = kFirstScene, screenshot, dataDir, window = "1280x720";
  int frames = 0;
  unsigned seed = 1;
  cli.add_flag("--headless", headless, "run without a window");
  cli.add_option("--scene", scene, "the scene to start in");
  cli.add_option("--frames", frames, "stop after this many frames (0: no limit)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (WholeNumber(text, 0, INT_MAX)) return {};
            return fmt::format("wants a whole number of frames from 0 (no limit) to {}, not '{}'", INT_MAX, text);
          },
          "FRAMES"));
  cli.add_flag("--autoplay", autoplay, "a built-in player drives, aims and fires");
  cli.add_flag("--campaign", campaign, "with --autoplay: every level of the map in turn, then the book");
  cli.add_flag("--trace", trace, "print each scene and stage as the game reaches them");
  cli.add_option("--screenshot", screenshot, "write the last frame as PNG");
  cli.add_option("--seed", seed, "seed of the random generator");
  cli.add_option("--data-dir", dataDir, "folder of the saved settings");
  cli.add_option("--window", window, "window size, WxH");
  CLI11_PARSE(cli, argc, argv);
  if (campaign && !autoplay) {
    std::fprintf(stderr, "--campaign is played by the built-in player: add --autoplay\n");
    return 2;
  }

  int width = 1280, height = 720;
  std::size_t x = window.find('x');
  std::optional<int> w = x == std::string::npos ? std::nullopt : WholeNumber(std::string_view(window).substr(0, x), 64, kMaxWindowSide);
  std::optional<int> h = x == std::string::npos ? std::nullopt : WholeNumber(std::string_view(window).substr(x + 1), 64, kMaxWindowSide);
  if (!w || !h) {
    std::fprintf(stderr, "--window wants WxH, each side from 64 to %d, for example 1280x720; not '%s'\n", kMaxWindowSide,
                 window.c_str());
    return 2;
  }
  width = *w;
  height = *h;

  engine::EngineConfig config;
  config.headless = headless || !HaveDisplay();
  config.width = width;
  config.height = height;
  config.seed = seed;
  config.dataDir = dataDir;
  engine::Engine eng(config);
  if (!dino::RegisterGameTypes()) {
    engine::Log::Error(fmt::format("Cannot start: component type(s) registered twice: {}",
                                   fmt::join(engine::ComponentRegistry::Get().duplicates(), ", ")));
    return 1;
  }

  auto* renderer = eng.GetSystem<engine::RenderSystem>();
  // A headless run that saves no picture paints nothing and needs no renderer at all.
  const bool paints = !eng.headless() || !screenshot.empty();
  if (!renderer || (paints && renderer->backend() == engine::RenderBackend::None)) {
    // Running on would draw nothing for as long as it runs.
    engine::Log::Error(fmt::format("Cannot start: no renderer can make a {}x{} frame", width, height));
    return 1;
  }

  if (!eng.LoadFirstScene(scene)) {
    engine::Log::Error("Cannot start: scene '" + scene + "' did not load");
    return 1;
  }
  if (autoplay) {
    engine::GameObject* player = engine::GameObject::Create("Autoplayer");
    engine::DontDestroyOnLoad(player);
    auto* autoplayer = player->AddComponent<dino::Autoplayer>();
    if (campaign) autoplayer->PlayCampaign();
  }
  if (trace) {
    engine::GameObject* tracer = engine::GameObject::Create("Trace");
    engine::DontDestroyOnLoad(tracer);
    tracer->AddComponent<dino::ProgressTrace>();
  }

  const int headlessLimit = campaign ? kCampaignFrameLimit : kHeadlessFrameLimit;
  std::uint64_t limit = frames > 0 ? static_cast<std::uint64_t>(frames) : eng.headless() ? headlessLimit : 0;
  // Headless, nobody sees the frames: they are worked out (what each camera sees) but not painted,
  // except the last one when it is to be saved.
  const bool paintAll = !eng.headless();
  if (renderer && !paintAll) renderer->SetDrawPixels(false);
  // The saved frame is painted on its own below, so the run stops one frame short of the limit.
  // Running zero frames must not reach Run: there 0 means no limit at all.
  const bool paintLast = !screenshot.empty() && !paintAll && limit > 0;
  if (!paintLast) eng.Run(limit);
  else if (limit > 1) eng.Run(limit - 1);
  if (!screenshot.empty()) {
    if (!renderer->drawPixels()) {
      renderer->SetDrawPixels(true);
      eng.StepFrames(1);
    }
    if (!renderer->SaveScreenshot(screenshot)) return 1;
    engine::Log::Info("Screenshot written to " + screenshot);
  }
  return 0;
}
