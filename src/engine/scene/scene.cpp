#include "engine/scene/scene.hpp"

#include "engine/object/game_object.hpp"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  roots_.clear();
  // Extensions go after the objects, newest first: a component's OnDestroy may still use them.
  for (auto it = extensionOrder_.rbegin(); it != extensionOrder_.rend(); ++it)
    for (auto& [type, ext] : extensions_)
      if (ext.get() == *it) ext.reset();
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine
