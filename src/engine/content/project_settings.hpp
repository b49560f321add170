#pragma once
#include "engine/content/json_fwd.hpp"

namespace engine {

/// assets/project.json: the project-wide tables (layer names, and each module's own section).
/// Read once when the engine starts; a missing or broken file logs and leaves the defaults.
class ProjectSettings {
public:
  static void Load();
  static const Json& Get();
};

}  // namespace engine
