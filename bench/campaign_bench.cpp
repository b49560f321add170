// The whole campaign as the game's own binary plays it headless (every level of the map, then the
// book): its wall time, the game time it played, how many times faster than real time that is, and
// its peak resident memory, read from the kernel. The run's CPU time is given too: on a shared
// machine its wall time also counts the time other programs held the cores.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

// "autoplay: campaign finished: 7 levels (...), game time 1190.0 s, wall time 14.16 s"
bool ReadTotals(const std::string& out, int& levels, double& gameSeconds) {
  const std::size_t at = out.find("autoplay: campaign finished: ");
  if (at == std::string::npos) return false;
  levels = std::atoi(out.c_str() + at + std::string("autoplay: campaign finished: ").size());
  const std::size_t game = out.find("game time ", at);
  if (game == std::string::npos) return false;
  gameSeconds = std::atof(out.c_str() + game + std::string("game time ").size());
  return true;
}

void BM_CampaignRun(benchmark::State& state) {
  for (auto _ : state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("dinochase-campaign-bench-{}", std::random_device{}());
    std::filesystem::create_directories(data);
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      dup2(fds[1], STDOUT_FILENO);
      if (!std::freopen("/dev/null", "w", stderr)) _exit(126);
      execl(DC_DINOCHASE_EXE, DC_DINOCHASE_EXE, "--headless", "--autoplay", "--campaign", "--seed", "1", "--data-dir",
            data.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    int levels = 0;
    double game = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !ReadTotals(out, levels, game)) {
      state.SkipWithError("the campaign did not finish");
      return;
    }
    state.SetIterationTime(wall.count());
    state.counters["levels"] = levels;
    state.counters["game_s"] = game;
    state.counters["wall_s"] = wall.count();
    state.counters["x_real_time"] = game / wall.count();
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    state.counters["cpu_s"] = cpu;
    state.counters["x_real_time_cpu"] = game / cpu;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}

BENCHMARK(BM_CampaignRun)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
