#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/json.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/handle.hpp"
#include "engine/object/math.hpp"

namespace engine {

class Component;
class GameObject;

/// A reference to an object template by resource path ("Prefabs/Bullet"); checked to exist on read.
struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

/// What a field reader knows while a file is read: where it is (for error messages) and the
/// object references still to resolve once the whole tree exists.
class ReadContext {
public:
  std::string file;
  std::string objectPath;
  std::string field;
  GameObject* current = nullptr;

  /// Runs after every object of the file exists; returns an error text or "".
  void Defer(std::function<std::string()> resolve) { deferred_.push_back(std::move(resolve)); }
  /// "Root/Child" from the file's top level; "." and "./X", "../X" from the current object.
  GameObject* ResolvePath(const std::string& path, GameObject* from) const;
  std::vector<GameObject*> tops;

  std::vector<std::function<std::string()>>& deferred() { return deferred_; }
  std::string Where() const { return file + ": object '" + objectPath + "' field '" + field + "'"; }

private:
  std::vector<std::function<std::string()>> deferred_;
};

/// Names for an enum's values in content; specialise with `static constexpr const char* names[]`.
template <class E> struct EnumNames { static constexpr bool defined = false; };

namespace fields_detail {
std::string TypeName(const Json& j);
bool TemplateExists(const std::string& path);
/// Reads an object path and, once the file's objects exist, hands the object to assign, which
/// returns "" or what is wrong with it.
std::string ReadObjectPath(const Json& j, ReadContext& ctx, std::function<std::string(GameObject*)> assign);
}  // namespace fields_detail

/// Reads one value of type M from JSON. Returns "" or an error text (without the location).
template <class M, class = void> struct FieldTraits;

template <> struct FieldTraits<bool> {
  static std::string Read(const Json& j, bool& v, ReadContext&) {
    if (!j.is_boolean()) return "expected a bool, got " + fields_detail::TypeName(j);
    v = j.get<bool>();
    return {};
  }
};

template <class M>
struct FieldTraits<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static std::string Read(const Json& j, M& v, ReadContext&) {
    if (!j.is_number_integer()) return "expected an integer, got " + fields_detail::TypeName(j);
    v = j.get<M>();
    return {};
  }
};

template <class M> struct FieldTraits<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static std::string Read(const Json& j, M& v, ReadContext&) {
    if (!j.is_number()) return "expected a number, got " + fields_detail::TypeName(j);
    v = j.get<M>();
    return {};
  }
};

template <> struct FieldTraits<std::string> {
  static std::string Read(const Json& j, std::string& v, ReadContext&) {
    if (!j.is_string()) return "expected a string, got " + fields_detail::TypeName(j);
    v = j.get<std::string>();
    return {};
  }
};

template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string Read(const Json& j, E& v, ReadContext&) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<long long>());
      return {};
    }
    if constexpr (EnumNames<E>::defined) {
      if (j.is_string()) {
        auto s = j.get<std::string>();
        int i = 0;
        for (const char* name : EnumNames<E>::names) {
          if (s == name) {
            v = static_cast<E>(i);
            return {};
          }
          ++i;
        }
        return "unknown value '" + s + "'";
      }
    }
    return "expected an enum value, got " + fields_detail::TypeName(j);
  }
};

std::string ReadVec2(const Json& j, Vec2& v);
std::string ReadVec3(const Json& j, Vec3& v);
std::string ReadColor(const Json& j, Color& v);

template <> struct FieldTraits<Vec2> {
  static std::string Read(const Json& j, Vec2& v, ReadContext&) { return ReadVec2(j, v); }
};
template <> struct FieldTraits<Vec3> {
  static std::string Read(const Json& j, Vec3& v, ReadContext&) { return ReadVec3(j, v); }
};
template <> struct FieldTraits<Color> {
  static std::string Read(const Json& j, Color& v, ReadContext&) { return ReadColor(j, v); }
};

template <> struct FieldTraits<TemplateRef> {
  static std::string Read(const Json& j, TemplateRef& v, ReadContext&) {
    if (j.is_null()) {
      v = {};
      return {};
    }
    if (!j.is_string()) return "expected a template path, got " + fields_detail::TypeName(j);
    v.path = j.get<std::string>();
    if (!v.path.empty() && !fields_detail::TemplateExists(v.path)) return "no template '" + v.path + "'";
    return {};
  }
};

/// An object reference: a path within the same file (see ReadContext::ResolvePath); null for none.
template <> struct FieldTraits<Handle<GameObject>> {
  static std::string Read(const Json& j, Handle<GameObject>& v, ReadContext& ctx);
};

/// A component reference: the path of the object that carries it.
template <class C> struct FieldTraits<Handle<C>, std::enable_if_t<!std::is_same_v<C, GameObject>>> {
  static std::string Read(const Json& j, Handle<C>& v, ReadContext& ctx) {
    return fields_detail::ReadObjectPath(j, ctx, [&v](GameObject* obj) -> std::string {
      C* c = obj->template GetComponent<C>();
      if (!c) return "has no such component";
      v = Handle<C>(c);
      return {};
    });
  }
};

template <class M> struct FieldTraits<std::vector<M>> {
  static std::string Read(const Json& j, std::vector<M>& v, ReadContext& ctx) {
    if (!j.is_array()) return "expected an array, got " + fields_detail::TypeName(j);
    v.clear();
    v.resize(j.size());  // sized once: deferred references point into it
    for (std::size_t i = 0; i < j.size(); ++i) {
      std::string err = FieldTraits<M>::Read(j[i], v[i], ctx);
      if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
    }
    return {};
  }
};

/// One setting of a component type: its name in content and how to read it into an instance.
struct FieldInfo {
  std::string name;
  std::function<std::string(const Json&, Component&, ReadContext&)> read;
};

/// A component type's table of settings, declared once in its static Describe(Fields<T>&).
template <class T> class Fields {
public:
  template <class M, class C> Fields& Add(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the component or a base of it");
    list.push_back(FieldInfo{std::move(name), [member](const Json& j, Component& c, ReadContext& ctx) {
                               return FieldTraits<M>::Read(j, static_cast<T&>(c).*member, ctx);
                             }});
    return *this;
  }
  std::vector<FieldInfo> list;
};

}  // namespace engine
