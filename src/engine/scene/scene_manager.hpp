#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/object/handle.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Component;
class ContentSource;
class GameObject;

/// An asynchronous scene load. Its scene is read at once; it is switched in between frames once
/// allowSceneActivation is true (progress stops at 0.9 until then, as callers expect).
class SceneLoadOperation : public AsyncOperation {
public:
  bool allowSceneActivation = true;
  bool isDone() const override { return done; }
  float progress() const override { return done ? 1.0f : prepared ? 0.9f : 0.0f; }
  bool failed = false;

private:
  friend class SceneManager;
  std::string name;
  std::shared_ptr<const ContentSource> source;
  bool prepared = false;
  bool done = false;
};

/// Owns the active and the persistent scene and runs the lifecycle of every component in them.
class SceneManager {
public:
  SceneManager();
  ~SceneManager();
  static SceneManager& Get();

  Scene& active() { return *active_; }
  Scene& persistent() { return *persistent_; }

  /// Replaces the active scene between frames (after this frame's deferred destroys).
  void LoadScene(const std::string& name);
  /// Reads the scene from source (an asset bundle) when one is given, else from the resources.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                     std::shared_ptr<const ContentSource> source = nullptr);
  /// Whether a scene file of that name exists in the content.
  bool SceneExists(const std::string& name) const;
  /// Makes an empty active scene at once (tests, tools).
  void ResetActiveScene(const std::string& name = "Untitled");
  /// Destroys the active and the persistent scene's objects (engine shutdown).
  void DestroyAll();

  /// Raised after the new scene's objects have woken and before their Start.
  Event<Scene&> sceneLoaded;
  /// Raised just before the old scene's objects are destroyed.
  Event<Scene&> sceneUnloading;

  // The frame's lifecycle passes, called by the Engine in frame order.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  /// Deferred destroys, then a pending scene load.
  void EndFrame();

  // Lifecycle plumbing for GameObject and Component.
  void Register(Component* c);
  void Unregister(Component* c);
  void Wake(Component* c);            // Awake (once) and OnEnable, for an active object
  void Enable(Component* c);
  void Disable(Component* c);
  void QueueDestroy(Object* target, double atTime);
  void DestroyNow(Object* target);
  void AddRoot(Scene& scene, std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  bool constructing() const { return constructionDepth_ > 0; }
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction() { --constructionDepth_; }
  /// Wakes every component of a freshly built tree, in hierarchy order.
  void WakeTree(GameObject* root);

  void MarkHookUnused(Component* c, unsigned char bit);
  /// Puts the component on the frame's hook lists or takes it off, after a change of whether it runs
  /// (started, enabled, not being destroyed, its object active in the hierarchy).
  void Refresh(Component* c);
  void RefreshObject(GameObject* o);
  std::size_t componentCount() const { return liveComponents_; }
  /// How many times a component has been added or has gone, anywhere: a change means that what an
  /// object holds may have changed.
  static std::uint64_t componentChanges() { return componentChanges_; }

private:
  /// The components a pass calls: running ones whose hook is their own, in creation order. Empty
  /// where one left (filled again if it comes back before the list is compacted). The creation
  /// numbers that keep the order lie in an array of their own: a pass reads only the pointers.
  struct HookList {
    std::vector<Component*> components;
    std::vector<std::uint64_t> sequences;  // one for each entry of components, ascending
    std::size_t cursor = 0;  // the entry a pass is at
    bool passing = false;
    bool holes = false;
  };
  static constexpr int kHookCount = 3;
  static int HookIndex(unsigned char bit) { return bit == 1 ? 0 : bit == 2 ? 1 : 2; }
  /// The index of the entry for sequence, or where it would go.
  static std::size_t FindEntry(const HookList& list, std::uint64_t sequence);
  void Insert(HookList& list, Component* c);
  void Remove(HookList& list, Component* c);
  template <class Call> void RunHook(unsigned char bit, Call call);
  void ApplySceneLoad();
  void DestroyObjectTree(GameObject* object);
  void DestroyComponent(Component* c);
  void DestroyScene(std::unique_ptr<Scene>& scene);
  void CompactUpdateList();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  HookList hooks_[kHookCount];  // FixedUpdate, Update, LateUpdate
  std::uint64_t nextSequence_ = 0;
  inline static std::uint64_t componentChanges_ = 0;
  std::size_t liveComponents_ = 0;
  std::vector<Handle<Component>> pendingStart_;
  struct PendingDestroy { ObjectId id; double atTime; };
  std::vector<PendingDestroy> pendingDestroy_;
  std::string pendingLoad_;
  std::shared_ptr<SceneLoadOperation> pendingOperation_;
  int constructionDepth_ = 0;
};

}  // namespace engine
