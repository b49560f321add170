/*
 * Keeps one process-wide table of component types by name. The first registration of a name wins;
 * a later one is logged, noted in duplicates_ and refused.
 */
#include "engine/content/component_registry.hpp"

#include "engine/log/log.hpp"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(Entry entry) {
  if (entries_.count(entry.name)) {
    Log::Error("Component type '" + entry.name + "' is registered twice");
    duplicates_.push_back(entry.name);
    return false;
  }
  // The key is copied out first, because the entry and its own name are moved into the table in
  // the same call.
  std::string name = entry.name;
  entries_.emplace(std::move(name), std::move(entry));
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, e] : entries_) out.push_back(name);
  return out;
}

}  // namespace engine
