// The cost of the frame loop itself: one headless frame over 10,000 objects with one updating
// component each, beside a plain loop that makes the same 10,000 virtual calls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/engine.hpp"

namespace {

constexpr int kObjects = 10000;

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

void BM_EngineFrame10k(benchmark::State& state) {
  engine::Log::SetConsoleOutput(false);
  engine::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "dinochase-bench";
  config.installSystems = false;  // the loop itself: no drawing, physics or audio
  engine::Engine eng(config);
  for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("o")->AddComponent<Counter>();
  eng.Step();  // Start runs once, before the first Update
  for (auto _ : state) eng.Step();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrame10k)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualCalls10k(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<PlainCounter>());
  std::vector<Plain*> list;
  for (auto& o : objects) list.push_back(o.get());
  for (auto _ : state) {
    for (Plain* p : list) p->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualCalls10k)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
