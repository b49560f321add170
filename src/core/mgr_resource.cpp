/*
 * Puts a kind's folder in front of an asset name and loads templates or JSON text from there;
 * without a valid root there is no path, and LoadAs returns null.
 */
#include "core/mgr_resource.hpp"

#include "engine/content/template.hpp"
#include "engine/log/log.hpp"

namespace dino {

std::optional<std::string> MgrResource::Path(const std::string& name, ResourceRoot root) {
  switch (root) {
    case ResourceRoot::Root: return name;
    case ResourceRoot::JsonRoot: return "Jsons/" + name;
    case ResourceRoot::PrefabRoot: return "Prefabs/" + name;
    case ResourceRoot::AnimationRoot: return "Animations/" + name;
    case ResourceRoot::TextureRoot: return "Textures/" + name;
    case ResourceRoot::AudioRoot: return "Audios/" + name;
  }
  // Reached by a value cast from outside the enum.
  return std::nullopt;
}

std::shared_ptr<engine::Template> MgrResource::Load(const std::string& name, ResourceRoot root) const {
  return LoadAs<engine::Template>(name, root);
}

std::optional<std::string> MgrResource::LoadJson(const std::string& name) const {
  auto text = LoadAs<engine::TextAsset>(name, ResourceRoot::JsonRoot);
  // An empty file counts as missing, so a returned text has content.
  if (!text || text->text.empty()) {
    engine::Log::Warning("this is jsons is null !");
    return std::nullopt;
  }
  return text->text;
}

}  // namespace dino
