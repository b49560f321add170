#pragma once
#include <type_traits>

#include "engine/object/object.hpp"

namespace engine {

/// A weak, generation-checked reference to a game object or component. It reads as empty once its
/// target is destroyed; hold these across frames, never raw pointers.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    Object* o = Object::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* target) const { return get() == target; }

  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

private:
  ObjectId id_;
};

}  // namespace engine
