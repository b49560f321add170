#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"

namespace engine {

class Component;

/// Every component type that content can name: its factory and its settings. Each subsystem
/// registers its types once, from one registry file.
class ComponentRegistry {
public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    /// Rules over a whole component, run once its object is read.
    std::vector<std::function<FieldProblem(const Component&)>> checks;
    const FieldInfo* Field(const std::string& field) const {
      for (auto& f : fields)
        if (f.name == field) return &f;
      return nullptr;
    }
  };

  static ComponentRegistry& Get();

  /// T's settings come from `static void Describe(Fields<T>&)` when it has one. A name registered twice
  /// is a start-up error: it is logged and the first registration kept.
  template <class T> bool Register(const std::string& name) {
    Fields<T> f;
    if constexpr (requires { T::Describe(f); }) T::Describe(f);
    return Add(Entry{name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, std::move(f.list),
                     std::move(f.checks)});
  }
  bool Add(Entry entry);
  const Entry* Find(const std::string& name) const;
  std::vector<std::string> Names() const;
  /// Whether any registration clashed (start-up checks this).
  bool hadDuplicate() const { return !duplicates_.empty(); }
  /// The names registered more than once, in the order the clashes happened.
  const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
  std::map<std::string, Entry> entries_;
  std::vector<std::string> duplicates_;
};

}  // namespace engine
