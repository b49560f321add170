// One frame of level one in the battle, as the autoplayer plays it: the simulation alone (the frame
// worked out, nothing painted, as headless runs do), then painted at 1280x720 on the headless
// accelerated path and on the software fallback. Each benchmark boots the level afresh and plays it
// up to ten seconds into the battle (unpainted but for the last five seconds of the painted ones), so
// all three measure the same stretch of play; each painted frame ends with a one-pixel read, so the
// GPU's work is inside the measured time.
// "Time" is wall time, "CPU" the main thread's; worst_ms is the slowest frame of the sample and
// worst_x its multiple of the sample's median frame (worst_cpu_ms and worst_cpu_x the same in main
// thread CPU time). Last, the peak memory of a whole headless run of
// the game itself, from its start to the finish, and how many times faster than real time it played.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <SDL.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <memory>
#include <random>

#include "app/game_types.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/scene/engine.hpp"
#include "level/autoplayer.hpp"
#include "level/game_controller.hpp"

namespace {

using namespace engine;

// Ten seconds into the battle (the boss charges, strikes, is shot at), the last five of them painted.
constexpr int kIntoBattleFrames = 300, kPaintedLeadIn = 300;

struct Session {
  std::filesystem::path dataDir;
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  int imagesAtFirstFrame = 0;  // painted: the atlas's pictures once the first frame is drawn

  ~Session() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Level one, played up to the battle and some way into it; nullptr when it never got there.
// Unpainted, unless paintedCpu is given: then painted from the load on, as a game in a window plays
// it (new size steps made off the frame's thread), each frame's main thread CPU time recorded there.
std::unique_ptr<Session> BootIntoBattle(std::vector<double>* paintedCpu = nullptr) {
  auto s = std::make_unique<Session>();
  s->dataDir = std::filesystem::temp_directory_path() / fmt::format("dinochase-level-bench-{}", std::random_device{}());
  std::filesystem::create_directories(s->dataDir);
  EngineConfig config;
  config.headless = true;
  config.width = 1280;
  config.height = 720;
  config.seed = 1;
  config.dataDir = s->dataDir;
  s->engine = std::make_unique<Engine>(config);
  dino::RegisterGameTypes();
  Log::SetConsoleOutput(false);
  s->render = s->engine->GetSystem<RenderSystem>();
  if (!s->render) return nullptr;
  s->render->SetDrawPixels(paintedCpu != nullptr);
  if (paintedCpu) {
    s->render->UseBackend(RenderBackend::Accelerated);
    s->render->atlas().SetBackground(true);
  }
  if (!s->engine->LoadFirstScene("level1")) return nullptr;
  GameObject* player = GameObject::Create("Autoplayer");
  DontDestroyOnLoad(player);
  player->AddComponent<dino::Autoplayer>();
  auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      double cpu0 = paintedCpu ? ThreadCpuMs() : 0;
      s->engine->StepFrames(1);
      if (paintedCpu) paintedCpu->push_back(ThreadCpuMs() - cpu0);
    }
  };
  for (int i = 0; i < 60 * 200; ++i) {
    step(1);
    if (i == 0) s->imagesAtFirstFrame = s->render->atlas().imageCount();
    dino::GameController* game = dino::GameController::Find();
    if (game && game->GetStage() == dino::LevelStage::Battle) {
      step(kIntoBattleFrames);
      return s;
    }
  }
  return nullptr;
}

void Sync(SDL_Renderer* r) {
  Uint32 pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

enum Painting { kNone = 0, kAccelerated = 1, kSoftware = 2 };

void BM_LevelOneBattleFrame(benchmark::State& state) {
  const auto painting = static_cast<Painting>(state.range(0));
  std::unique_ptr<Session> s = BootIntoBattle();
  if (!s) {
    state.SkipWithError("level one did not reach the battle");
    return;
  }
  if (painting != kNone) {
    // A painted game makes the level's pictures while the level loads, and those of what it spawns
    // (the car's shots) the first time they show, long before the battle. This one got here unpainted
    // to be quick: it makes the scene's pictures now and paints a few seconds of play (on the fast
    // path; the atlas is kept across backends) so that the shots have shown, then times.
    s->render->UseBackend(RenderBackend::Accelerated);
    s->render->SetDrawPixels(true);
    s->render->PrepareScene();
    s->engine->StepFrames(kPaintedLeadIn);
    if (painting == kSoftware) s->render->UseBackend(RenderBackend::Software);
    s->engine->StepFrames(2);
  } else {
    s->engine->StepFrames(kPaintedLeadIn + 2);
  }
  state.SetLabel(painting == kNone ? "simulation only" : s->render->backendName());
  std::vector<double> frames, cpuFrames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  cpuFrames.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    double cpu0 = ThreadCpuMs();
    s->engine->StepFrames(1);
    if (painting != kNone) Sync(s->render->sdlRenderer());
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    cpuFrames.push_back(ThreadCpuMs() - cpu0);
  }
  // Wall time on a loaded machine also holds other programs' turns; the main thread's CPU time
  // beside it tells a frame that did more work from one that waited.
  auto report = [&](std::vector<double>& times, const char* worstName, const char* ratioName) {
    if (times.empty()) return;
    double worst = *std::max_element(times.begin(), times.end());
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    double median = times[times.size() / 2];
    state.counters[worstName] = worst;
    state.counters[ratioName] = median > 0 ? worst / median : 0;
  };
  report(frames, "worst_ms", "worst_x");
  report(cpuFrames, "worst_cpu_ms", "worst_cpu_x");
  dino::GameController* game = dino::GameController::Find();
  if (!game || game->GetStage() != dino::LevelStage::Battle) state.SkipWithError("the battle ended while measuring");
}

// Level one painted from its load into the battle, as a game in a window plays it. The camera's zoom
// into the battle needs the scenery at larger size steps than the level loaded with; those are made
// off the frame's thread, so no frame stalls for them. worst_cpu_ms and median_cpu_ms are the main
// thread's CPU time of the slowest and the median frame after the first; images_in_play counts the
// pictures made after it, pages the atlas pages at the end.
void BM_LevelOnePaintedFromLoad(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> cpu;
    cpu.reserve(6000);
    std::unique_ptr<Session> s = BootIntoBattle(&cpu);
    if (!s || cpu.size() < 2) {
      state.SkipWithError("level one did not reach the battle");
      return;
    }
    cpu.erase(cpu.begin());  // the first frame finishes the load
    double worst = *std::max_element(cpu.begin(), cpu.end());
    std::nth_element(cpu.begin(), cpu.begin() + static_cast<long>(cpu.size() / 2), cpu.end());
    state.counters["worst_cpu_ms"] = worst;
    state.counters["median_cpu_ms"] = cpu[cpu.size() / 2];
    state.counters["frames"] = static_cast<double>(cpu.size());
    state.counters["images_in_play"] = s->render->atlas().imageCount() - s->imagesAtFirstFrame;
    state.counters["pages"] = s->render->atlas().pageCount();
  }
}

// The game's own binary, the scenario's command line: its peak resident memory, read from the kernel.
void BM_WholeRunPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("dinochase-run-bench-{}", std::random_device{}());
    std::filesystem::create_directories(data);
    std::filesystem::path out = data / "run.txt";
    auto started = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
      if (!std::freopen(out.c_str(), "w", stdout)) _exit(126);
      execl(DC_DINOCHASE_EXE, DC_DINOCHASE_EXE, "--headless", "--scene", "level1", "--autoplay", "--seed", "1",
            "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The game time of its last line ("autoplay: 151.73 s: ...") against the wall time it took.
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    double gameSeconds = 0;
    const std::string mark = "autoplay: ";
    for (std::size_t at = all.find(mark); at != std::string::npos; at = all.find(mark, at + 1)) {
      const char* from = all.c_str() + at + mark.size();
      char* end = nullptr;
      double t = std::strtod(from, &end);
      if (end != from && std::string_view(end).starts_with(" s:")) gameSeconds = t;
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game's run failed");
      return;
    }
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["x_realtime"] = wall > 0 ? gameSeconds / wall : 0;
  }
}

// First, while this process is still small: the kernel carries a parent's peak over into a child
// it forks and execs, so a run started after the level is loaded here would report our memory too.
BENCHMARK(BM_WholeRunPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Five samples of 240 frames (four seconds of play) each: twenty seconds, well inside the battle.
BENCHMARK(BM_LevelOneBattleFrame)
    ->Arg(kNone)
    ->Arg(kAccelerated)
    ->Arg(kSoftware)
    ->Iterations(240)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

// Last: it paints some five thousand frames.
BENCHMARK(BM_LevelOnePaintedFromLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
