#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/content/resources.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The folders of the built-in resources.
enum class ResourceRoot : int { Root = 0, JsonRoot, PrefabRoot, AnimationRoot, TextureRoot, AudioRoot };

/// Assets by name from the built-in resources, each kind under its folder.
class MgrResource : public engine::Component {
public:
  /// Folder prefix + name; nothing for a root outside the table.
  static std::optional<std::string> Path(const std::string& name, ResourceRoot root);

  template <class T> std::shared_ptr<T> LoadAs(const std::string& name, ResourceRoot root) const {
    auto path = Path(name, root);
    return path ? engine::Resources::Load<T>(*path) : nullptr;
  }
  /// An object template ("Prefabs/" + name for PrefabRoot).
  std::shared_ptr<engine::Template> Load(const std::string& name, ResourceRoot root) const;
  /// The text of "Jsons/" + name; logs "this is jsons is null !" when missing or empty.
  std::optional<std::string> LoadJson(const std::string& name) const;
};

}  // namespace dino
