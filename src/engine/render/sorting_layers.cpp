/*
 * Turns the project's list of sorting layer names into draw indices, a name's position being its
 * index. Load replaces the shared list and forgets which unknown names were reported; IndexOf
 * searches it linearly.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <set>

#include "engine/content/json.hpp"
#include "engine/content/project_settings.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names{"Default"};
  return names;
}
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}
}  // namespace

void SortingLayers::Load() {
  auto& names = List();
  names.clear();
  Reported().clear();
  const Json& settings = ProjectSettings::Get();
  if (auto it = settings.find("sortingLayers"); it != settings.end()) {
    if (!it->is_array()) {
      Log::Error("project.json: sortingLayers: expected a list of names");
    } else {
      for (auto& entry : *it) {
        if (!entry.is_string()) {
          Log::Error("project.json: sortingLayers: entries must be names");
          continue;
        }
        auto name = entry.get<std::string>();
        // A repeated name keeps its first position, so later indices do not shift.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    }
  }
  // Default goes in front when the settings omit it: Back, Front becomes Default 0, Back 1, Front
  // 2.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

int SortingLayers::IndexOf(const std::string& name) {
  auto& names = List();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  if (Reported().insert(name).second) Log::Warning("Unknown sorting layer '" + name + "'; drawn in Default");
  // This recursion ends after one step, because both the initial list and Load guarantee a Default
  // entry.
  return IndexOf("Default");
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

}  // namespace engine
