// Reads every scene, template and skeleton of the content and stops at the first error, naming the
// file, the object and the field (for a skeleton: the bone, slot, skin or picture). A sprite that
// would show with no picture is an error too: it draws as a bare box. CI runs it over assets/.
#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_types.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/json.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/scene/engine.hpp"

namespace {

std::string CheckSkeleton(const engine::ContentSource& source, const std::string& path) {
  auto text = source.Read(path);
  if (!text) return "cannot be read";
  std::string error;
  auto json = engine::ParseJson(*text, error);
  if (!json) return error;
  std::string name = path.substr(path.find('/') + 1);
  auto data = engine::ParseSkeleton(*json, name.substr(0, name.size() - 5), error);
  return data ? engine::MissingPicture(*data, source) : error;
}

// Shown as the file sets it up: it and every parent active, the component on, not faded out.
bool ShowsAtStart(const engine::GameObject& obj, const engine::Component& c, float alpha) {
  if (!c.enabled() || alpha <= 0) return false;
  for (const engine::GameObject* o = &obj; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

std::string SpriteWithoutPicture(const engine::GameObject& obj) {
  for (auto* s : obj.GetComponents<engine::SpriteRenderer>())
    if (s->sprite.empty() && ShowsAtStart(obj, *s, s->color.a * s->alpha)) return "a visible SpriteRenderer has no \"sprite\"";
  for (auto* s : obj.GetComponents<engine::UISprite>())
    // A UITexture's picture comes at run time; until then it draws nothing.
    if (s->art.empty() && !dynamic_cast<const engine::UITexture*>(s) && ShowsAtStart(obj, *s, s->color.a)) return "a visible UISprite has no \"art\"";
  return {};
}

}  // namespace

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
      std::string error = text ? engine::ContentReader::Check(*text, source.Label(path), isTemplate, SpriteWithoutPicture)
                               : source.Label(path) + ": cannot be read";
      if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      ++files;
    }
  }
  for (const std::string& path : source.List("skeletons", ".json")) {
    std::string error = CheckSkeleton(source, path);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", source.Label(path).c_str(), error.c_str());
      return 1;
    }
    ++files;
  }
  std::printf("scene_check: %d content files read cleanly\n", files);
  return 0;
}
