#pragma once
// One headless engine for a fuzz target's whole run, with the engine's component types registered,
// so content reads as the game reads it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/content/component_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/engine_types.hpp"

namespace fuzz {

// This run's own folder for the files a target writes; removed when the run ends.
// Never destroyed, so the clean-up at exit can still read it.
inline std::filesystem::path ScratchDir() {
  static const std::filesystem::path* dir = [] {
    auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("dinochase-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*d);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
    return d;
  }();
  return *dir;
}

// Never destroyed: at exit the resource cache, a function-local static made after it, is gone first.
inline engine::Engine& StartEngine() {
  static engine::Engine* eng = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    engine::Log::SetConsoleOutput(false);
    engine::EngineConfig config;
    config.dataDir = ScratchDir() / "data";
    auto* e = new engine::Engine(config);
    engine::RegisterEngineComponentTypes(engine::ComponentRegistry::Get());
    return e;
  }();
  return *eng;
}

}  // namespace fuzz
