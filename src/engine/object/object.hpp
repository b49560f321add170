#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Index + generation: identifies one live engine object; a destroyed object's id never resolves again.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool IsNull() const { return generation == 0; }
};

/// Base of everything a handle can name: game objects and components.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

  /// The live object for an id, or nullptr once it has been destroyed.
  static Object* Resolve(ObjectId id);
  static std::size_t LiveCount();

private:
  ObjectId id_;
};

}  // namespace engine
