#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

/// Per-scene state of an engine module (the physics world, ...). Destroyed after the scene's objects.
class SceneExtension {
public:
  virtual ~SceneExtension() = default;
};

/// A loaded scene: it owns its root objects.
class Scene {
public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::vector<GameObject*> roots() const;
  std::size_t rootCount() const { return roots_.size(); }
  /// The scene is being torn down: its objects' OnDestroy hooks run before it is freed.
  bool closing() const { return closing_; }

  /// The scene's instance of an extension type, made on first use.
  template <class T> T& Extension() {
    auto& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) {
      slot = std::make_unique<T>(*this);
      extensionOrder_.push_back(slot.get());
    }
    return static_cast<T&>(*slot);
  }
  template <class T> T* FindExtension() const {
    auto it = extensions_.find(std::type_index(typeid(T)));
    return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

private:
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  bool closing_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
  std::vector<SceneExtension*> extensionOrder_;
};

}  // namespace engine
