#pragma once
#include <string>
#include <vector>

namespace engine {

/// The named sorting layers, back to front, from the "sortingLayers" list of assets/project.json.
/// "Default" always exists; where a file does not list it, it comes first.
class SortingLayers {
public:
  /// Reads the project settings (the render system does this when it starts).
  static void Load();
  /// The layer's place, back to front; an unknown name is logged once and sorts as "Default".
  static int IndexOf(const std::string& name);
  static const std::vector<std::string>& Names();
};

}  // namespace engine
