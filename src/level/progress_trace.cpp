/*
 * Polls the active scene and the current level's stage on each Update and prints a line only when
 * one differs from the value last seen.
 */
#include "level/progress_trace.hpp"

#include <fmt/format.h>

#include <cstdio>

#include "core/level_hub.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace dino {

void ProgressTrace::Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);  // read line by line while the game runs
}

void ProgressTrace::Update() {
  const std::string& scene = engine::SceneManager::Get().active().name();
  if (scene != lastScene_) {
    lastScene_ = scene;
    // Forgetting the stage lets a scene that opens in the stage the previous one ended in still
    // print it.
    lastStage_ = LevelStage::None;
    Say(fmt::format("trace: {:.2f} s: scene '{}'", engine::Time::time, scene));
  }
  LevelHub* hub = LevelHub::Current();
  if (!hub) return;
  LevelStage stage = hub->GetStage();
  if (stage == lastStage_) return;
  lastStage_ = stage;
  Say(fmt::format("trace: {:.2f} s: stage {}", engine::Time::time, StageName(stage)));
}

}  // namespace dino
