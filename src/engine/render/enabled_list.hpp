#pragma once
#include <algorithm>
#include <vector>

#include "engine/object/handle.hpp"

namespace engine {

/// The components of one kind that are switched on, in the order they were switched on, for an
/// engine system to walk each frame. Held as handles: a destroyed one drops out on the next walk.
template <class T> class EnabledList {
public:
  void Add(T* c) {
    if (std::find(list_.begin(), list_.end(), Handle<T>(c)) == list_.end()) list_.emplace_back(c);
  }
  void Remove(T* c) { std::erase(list_, Handle<T>(c)); }
  std::vector<T*> Live() {
    std::erase_if(list_, [](const Handle<T>& h) { return !h || !h->isActiveAndEnabled(); });
    std::vector<T*> out;
    out.reserve(list_.size());
    for (auto& h : list_) out.push_back(h.get());
    return out;
  }

private:
  std::vector<Handle<T>> list_;
};

}  // namespace engine
