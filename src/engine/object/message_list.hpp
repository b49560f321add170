#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/game_object.hpp"

namespace engine {

/// An event list set in content: each entry sends a message by name to an object of the same file,
/// [{"target": "Path/To/Object", "message": "OnOpen"}, ...]. Targets gone by then are skipped.
struct MessageList {
  struct Entry {
    Handle<GameObject> target;
    std::string message;
  };
  std::vector<Entry> entries;

  bool empty() const { return entries.empty(); }
  void Invoke() const {
    auto copy = entries;  // a handler may change the list
    for (auto& e : copy)
      if (GameObject* o = e.target.get()) o->SendMessage(e.message);
  }
};

template <> struct FieldTraits<MessageList::Entry> {
  static std::string Read(const Json& j, MessageList::Entry& v, ReadContext& ctx);
};

template <> struct FieldTraits<MessageList> {
  static std::string Read(const Json& j, MessageList& v, ReadContext& ctx) {
    return FieldTraits<std::vector<MessageList::Entry>>::Read(j, v.entries, ctx);
  }
};

}  // namespace engine
