/*
 * Keeps one JSON object of project-wide settings in a function-local static and applies the layer
 * names found in it. Load first puts the settings and the layers back to their defaults, so each
 * early return leaves a usable state; Get hands out a reference to the same object, whose contents
 * the next Load replaces.
 */
#include "engine/content/project_settings.hpp"

#include "engine/content/json.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"

namespace engine {
namespace {
Json& Settings() {
  static Json settings = Json::object();
  return settings;
}
}  // namespace

void ProjectSettings::Load() {
  Settings() = Json::object();
  Layers::ResetToDefaults();
  auto text = Resources::ReadText("project.json");
  if (!text) return;
  std::string error;
  auto json = ParseJson(*text, error);
  std::string label = Resources::Source().Label("project.json");
  if (!json || !json->is_object()) {
    Log::Error(label + ": " + (json ? std::string("expected an object") : error) + "; using the defaults");
    return;
  }
  Settings() = std::move(*json);
  if (auto it = Settings().find("layers"); it != Settings().end() && it->is_object()) {
    for (auto& [key, value] : it->items()) {
      // Stays -1 when stoi throws on a key that is no number or too big for an int, so the range
      // test below rejects that entry and the loop goes on.
      int index = -1;
      try {
        index = std::stoi(key);
      } catch (...) {
      }
      if (index < 0 || index >= Layers::kCount || !value.is_string()) {
        Log::Error(label + ": layers: bad entry '" + key + "'");
        continue;
      }
      Layers::Define(index, value.get<std::string>());
    }
  }
}

const Json& ProjectSettings::Get() { return Settings(); }

}  // namespace engine
