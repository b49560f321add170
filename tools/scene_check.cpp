// Reads every scene and template of the content and stops at the first error, naming the file,
// the object and the field. CI runs it over assets/.
#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_types.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/engine.hpp"

int main(int argc, char** argv) {
  std::string root = DC_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--all") continue;
    root = arg;
  }
  engine::Log::SetConsoleOutput(false);
  auto dataDir = std::filesystem::temp_directory_path() / "dinochase-scene-check";
  engine::EngineConfig config;
  config.assetDir = root;
  config.dataDir = dataDir;
  engine::Engine eng(config);
  if (!dino::RegisterGameTypes()) {
    std::fprintf(stderr, "%s\n",
                 fmt::format("component type(s) registered twice: {}",
                             fmt::join(engine::ComponentRegistry::Get().duplicates(), ", ")).c_str());
    return 1;
  }

  int files = 0;
  const auto& source = engine::Resources::Source();
  for (auto [dir, isTemplate] : {std::pair{"templates", true}, std::pair{"scenes", false}}) {
    for (const std::string& path : source.List(dir, ".json")) {
      auto text = source.Read(path);
      std::string error = text ? engine::ContentReader::Check(*text, source.Label(path), isTemplate)
                               : source.Label(path) + ": cannot be read";
      if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      ++files;
    }
  }
  std::printf("scene_check: %d content files read cleanly\n", files);
  return 0;
}
