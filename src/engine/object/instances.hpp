#pragma once
#include <algorithm>
#include <vector>

#include "engine/object/game_object.hpp"

namespace engine {

/// Every live component of one kind, kept as each is made and dropped as it goes: for what the frame
/// looks up every frame, where a search of the whole scene would cost more than the frame's own work.
/// A kind takes part by calling Add in its constructor and Remove in its destructor.
template <class T> class Instances {
public:
  static void Add(T* c) { List().push_back(c); }
  static void Remove(T* c) { std::erase(List(), c); }

  /// What FindObjectsOfType<T> finds, in the same order: those of the loaded scenes (not one being
  /// built, nor one being destroyed), on active objects unless includeInactive, in hierarchy order.
  static std::vector<T*> InLoadedScenes(bool includeInactive = false) {
    std::vector<T*> out;
    for (T* c : List())
      if (IsFindable(*c, includeInactive)) out.push_back(c);
    if (out.size() > 1)
      std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return ComesBefore(*a, *b); });
    return out;
  }
  static T* FirstInLoadedScenes(bool includeInactive = false) {
    T* first = nullptr;
    for (T* c : List())
      if (IsFindable(*c, includeInactive) && (!first || ComesBefore(*c, *first))) first = c;
    return first;
  }

private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
