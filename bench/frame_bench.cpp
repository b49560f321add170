// The cost of the frame loop itself: one headless frame over 10,000 (and 100,000) objects with one
// updating component each, beside a plain loop that makes the same virtual calls through a dense
// array of pointers. The plain loop's last object is of a second type, so that the compiler, knowing
// two overrides, cannot turn the calls into a test and an inline add: each is a real virtual call, as
// the engine's are.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/engine.hpp"

namespace {


class Counter : public engine::Component {
public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};
struct PlainCounter final : Plain {
  int ticks = 0;
  void Update() override { ++ticks; }
};
struct PlainOtherCounter final : Plain {
  int ticks = 0;
  void Update() override { ticks += 2; }
};

void BM_EngineFrame(benchmark::State& state) {
  const auto kObjects = static_cast<int>(state.range(0));
  engine::Log::SetConsoleOutput(false);
  engine::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "dinochase-bench";
  config.installSystems = false;  // the loop itself: no drawing, physics or audio
  engine::Engine eng(config);
  std::vector<Counter*> counters;
  for (int i = 0; i < kObjects; ++i) counters.push_back(engine::GameObject::Create("o")->AddComponent<Counter>());
  eng.Step();  // Start runs once, before the first Update
  for (auto _ : state) eng.Step();
  // A frame that skipped its calls would look fast: every component must have run once a frame.
  for (const Counter* c : counters)
    if (c->ticks != static_cast<int>(state.iterations()) + 1) {
      state.SkipWithError("a component missed an Update");
      break;
    }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_PlainVirtualCalls(benchmark::State& state) {
  const auto kObjects = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Plain>> objects;
  for (int i = 0; i < kObjects; ++i) {
    if (i == kObjects - 1) objects.push_back(std::make_unique<PlainOtherCounter>());
    else objects.push_back(std::make_unique<PlainCounter>());
  }
  std::vector<Plain*> list;
  for (auto& o : objects) list.push_back(o.get());
  Plain** data = list.data();
  benchmark::DoNotOptimize(data);  // the array's contents are not known to the loop
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) data[i]->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// Each size right after its baseline, so that both see about the same load on a shared machine.
BENCHMARK(BM_PlainVirtualCalls)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainVirtualCalls)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFrame)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
