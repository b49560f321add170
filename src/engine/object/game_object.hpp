#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/transform.hpp"

namespace engine {

class Scene;

/// A node of the scene tree. The scene owns its root objects, each object owns its children and
/// components. Create objects with GameObject::Create or by instantiating content; never with new.
class GameObject final : public Object {
public:
  ~GameObject() override;

  /// A new active object in the active scene (or under parent, in its scene).
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer != layer_) ++layerChanges_;
    layer_ = layer;
  }
  /// How many layer changes, and moves of objects between scenes, there have been anywhere: what
  /// follows them (a physics world) compares a number instead of looking at every object.
  static std::uint64_t layerChanges() { return layerChanges_; }
  static std::uint64_t sceneMoves() { return sceneMoves_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// Its destruction has begun: the hooks of its tree run, then it is freed.
  bool destroying() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return children_[i].get(); }
  /// Moves this object under parent (nullptr: to the scene root), in the parent's scene.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  /// The descendant at a path of child names ("Body/Head"), or nullptr.
  GameObject* FindChild(std::string_view path) const;
  /// Whether this object is other or one of other's descendants.
  bool IsChildOf(const GameObject* other) const;
  Scene* scene() const { return scene_; }
  /// "Root/Child/This": the names from the scene root.
  std::string Path() const;

  template <class T, class... Args> T* AddComponent(Args&&... args) {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T> T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  /// Self first, then the children depth-first in hierarchy order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// Self first, then each parent up to the root.
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the handler registered under name on each component of this object.
  void SendMessage(const std::string& name, const std::any& arg = {});
  /// The same, then on every descendant.
  void BroadcastMessage(const std::string& name, const std::any& arg = {});

  /// Content is built with awake deferred, so that a whole tree wakes once its fields are set.
  static void BeginConstruction();
  static void EndConstruction();

private:
  friend class SceneManager;
  friend class Scene;
  friend class ObjectBuilder;
  explicit GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
  Component* AttachComponent(std::unique_ptr<Component> component);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
  }
  void UpdateActiveInHierarchy(bool parentActive);
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  inline static std::uint64_t layerChanges_ = 0, sceneMoves_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}

/// Destroys a game object (with its children) or a component at the end of this frame, or after a
/// delay in game time.
void Destroy(Object* target, float delaySeconds = 0);
inline void Destroy(GameObject* target, float delaySeconds = 0) { Destroy(static_cast<Object*>(target), delaySeconds); }
inline void Destroy(Component* target, float delaySeconds = 0) { Destroy(static_cast<Object*>(target), delaySeconds); }
/// At once: only outside the frame's iteration or for objects nothing else is iterating.
void DestroyImmediate(Object* target);
/// Moves the object's root into the persistent scene, which survives scene loads.
void DontDestroyOnLoad(GameObject* object);

/// The first active object with this name in any loaded scene, or nullptr.
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
/// Every live root object of the active and the persistent scene, persistent first.
std::vector<GameObject*> AllRootObjects();

/// Whether FindObjectsOfType would find the component: not being destroyed, on an object of a loaded
/// scene, and active in the hierarchy unless includeInactive.
bool IsFindable(const Component& c, bool includeInactive);
/// Whether a comes before b in a depth-first walk of the loaded scenes (the persistent one first),
/// components of one object in their order there. Both must be findable.
bool ComesBefore(const Component& a, const Component& b);

template <class T> T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* root : AllRootObjects())
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* root : AllRootObjects()) {
    auto found = root->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

}  // namespace engine
