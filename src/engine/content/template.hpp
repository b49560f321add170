#pragma once
#include <string>

#include "engine/content/json.hpp"

namespace engine {

/// An object template: one object tree as JSON ({"object": {...}}), instantiated any number of
/// times. A scene part ({"objects": [...]}) is several top objects that scenes include.
struct Template {
  std::string path;   // the resource path, "Prefabs/Bullet"
  std::string label;  // the file, for errors
  Json root;          // the object node, or a scene part's array of them
  bool IsPart() const { return root.is_array(); }
};

}  // namespace engine
