#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/handle.hpp"
#include "engine/object/object.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

/// Base of all behaviour. Hooks run in the order of the frame (see Engine); a component reaches other
/// objects only through handles it re-resolves each frame.
class Component : public Object {
public:
  Component() = default;
  ~Component() override;

  /// Components come from blocks of their own, by size (see component.cpp).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) { ::operator delete(p, align); }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  /// OnEnable / OnDisable follow when the object is active in the hierarchy.
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  /// Its destruction has begun (OnDestroy runs or ran); the memory goes once it returns.
  bool destroying() const { return destroyed_; }

  /// The name the component was registered under in the content factory ("" for code-only types).
  const std::string& typeName() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions mark themselves as not overridden, so the frame stops calling them.
  virtual void FixedUpdate() { MarkHookUnused(kNoFixedUpdate); }
  virtual void Update() { MarkHookUnused(kNoUpdate); }
  virtual void LateUpdate() { MarkHookUnused(kNoLateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contact and trigger hooks, called after the physics step from the queued contacts.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Visibility hooks, called by the renderer when a renderer on this object enters or leaves a camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  /// Runs the routine synchronously up to its first wait; it then belongs to this component and ends
  /// when the component is destroyed or its object deactivated. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// Named handlers for GameObject::SendMessage.
  using MessageHandler = std::function<void(const std::any&)>;
  void OnMessage(std::string name, MessageHandler handler);
  void RemoveMessage(const std::string& name);
  bool HandleMessage(const std::string& name, const std::any& arg);

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
  friend class GameObject;
  friend class SceneManager;
  friend class ObjectBuilder;
  friend bool IsFindable(const Component& c, bool includeInactive);
  // What the frame reads of every running component comes first and is kept small, so that a
  // subclass's own fields share its first cache line; the rarely used rest lives apart.
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;      // Destroy requested
  bool registered_ = false;     // counted by the scene manager
  bool listed_ = false;         // on the frame's hook lists: it runs
  unsigned char unusedHooks_ = 0;
  std::uint64_t sequence_ = 0;  // creation order, which the hook lists keep
  static constexpr unsigned char kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  void MarkHookUnused(unsigned char bit);
  struct Extras {
    std::string typeName;
    std::unordered_map<std::string, MessageHandler> messages;
  };
  Extras& extras();
  void SetTypeName(std::string name) { extras().typeName = std::move(name); }
  std::unique_ptr<Extras> extras_;  // made on first use
};

}  // namespace engine
