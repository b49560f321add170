/*
 * Gives each Object an id of slot index and generation and turns ids back into pointers, through
 * one shared registry that the constructor fills and the destructor clears.
 */
#include "engine/object/object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero id never resolves
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

Registry& Objects() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  auto& r = Objects();
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back(Slot{});
  }
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
  ++r.live;
}

Object::~Object() {
  auto& r = Objects();
  Slot& slot = r.slots[id_.index];
  slot.object = nullptr;
  // The new generation stops the destroyed object's id from matching: after {5, 1} goes, slot 5
  // next hands out {5, 2}. Wrapping skips 0, which marks a null id.
  if (++slot.generation == 0) slot.generation = 1;
  r.free.push_back(id_.index);
  --r.live;
}

Object* Object::Resolve(ObjectId id) {
  auto& r = Objects();
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return Objects().live; }

}  // namespace engine
