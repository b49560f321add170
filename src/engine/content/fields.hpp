#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/json_fwd.hpp"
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
  std::string Where() const;

private:
  std::vector<std::function<std::string()>> deferred_;
};

/// Names for an enum's values in content; specialise with `static constexpr const char* names[]`.
template <class E> struct EnumNames { static constexpr bool defined = false; };

namespace fields_detail {
std::string TypeName(const Json& j);
/// At most a short start of text, for error messages: content may be huge.
std::string Excerpt(std::string_view text);
/// The JSON value as an excerpt of its text.
std::string ValueExcerpt(const Json& j);
bool TemplateExists(const std::string& path);

// What the templates below ask of a value, out of line so that this header (in nearly every unit)
// needs only the JSON type's name.
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsInteger(const Json& j);
std::string String(const Json& j);  ///< a string value's text
std::size_t Size(const Json& j);
const Json& Item(const Json& j, std::size_t i);  ///< an array's item

/// A JSON number stored as M: refused when it is not finite once it is an M (1e39 in a float) or is
/// an integer M cannot hold, so no such value reaches the physics or the renderer. "" or the error.
/// Defined in fields.cpp for every standard integer and floating type.
template <class M> std::string ReadNumber(const Json& j, M& v);
/// Reads an object path and, once the file's objects exist, hands the object to assign, which
/// returns "" or what is wrong with it.
std::string ReadObjectPath(const Json& j, ReadContext& ctx, std::function<std::string(GameObject*)> assign);
}  // namespace fields_detail

/// Reads one value of type M from JSON. Returns "" or an error text (without the location).
template <class M, class = void> struct FieldTraits;

template <> struct FieldTraits<bool> {
  static std::string Read(const Json& j, bool& v, ReadContext&);
};

template <class M>
struct FieldTraits<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static std::string Read(const Json& j, M& v, ReadContext&) { return fields_detail::ReadNumber(j, v); }
};

template <class M> struct FieldTraits<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static std::string Read(const Json& j, M& v, ReadContext&) { return fields_detail::ReadNumber(j, v); }
};

template <> struct FieldTraits<std::string> {
  static std::string Read(const Json& j, std::string& v, ReadContext&);
};

template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string Read(const Json& j, E& v, ReadContext&) {
    if (fields_detail::IsInteger(j)) {
      std::underlying_type_t<E> raw{};
      if (std::string err = fields_detail::ReadNumber(j, raw); !err.empty()) return err;
      if constexpr (EnumNames<E>::defined) {
        constexpr auto count = std::size(EnumNames<E>::names);
        if (!std::in_range<std::size_t>(raw) || static_cast<std::size_t>(raw) >= count)
          return "enum value " + std::to_string(raw) + " out of range (0 to " + std::to_string(count - 1) + ")";
      }
      v = static_cast<E>(raw);
      return {};
    }
    if constexpr (EnumNames<E>::defined) {
      if (fields_detail::IsString(j)) {
        auto s = fields_detail::String(j);
        int i = 0;
        for (const char* name : EnumNames<E>::names) {
          if (s == name) {
            v = static_cast<E>(i);
            return {};
          }
          ++i;
        }
        return "unknown value '" + fields_detail::Excerpt(s) + "'";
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
  static std::string Read(const Json& j, TemplateRef& v, ReadContext&);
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
    if (!fields_detail::IsArray(j)) return "expected an array, got " + fields_detail::TypeName(j);
    v.clear();
    v.resize(fields_detail::Size(j));  // sized once: deferred references point into it
    for (std::size_t i = 0; i < fields_detail::Size(j); ++i) {
      std::string err = FieldTraits<M>::Read(fields_detail::Item(j, i), v[i], ctx);
      if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
    }
    return {};
  }
};

/// The bounds a number setting keeps (each number of a vector or list, too): the values Box2D cannot
/// take, or that mean nothing (a negative mass or size), are refused where the content is read.
struct NumberRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool aboveMin = false;  // min itself refused
  static NumberRange AtLeast(double m) { return {m, std::numeric_limits<double>::infinity(), false}; }
  static NumberRange Above(double m) { return {m, std::numeric_limits<double>::infinity(), true}; }
  static NumberRange Between(double lo, double hi) { return {lo, hi, false}; }
};

namespace fields_detail {
std::string OutOfRange(double value, const NumberRange& range);
inline std::string CheckRange(double x, const NumberRange& r) {
  bool ok = (r.aboveMin ? x > r.min : x >= r.min) && x <= r.max;
  return ok ? std::string() : OutOfRange(x, r);
}
template <class M> std::string CheckRange(const M& v, const NumberRange& r) {
  if constexpr (std::is_arithmetic_v<M>) {
    return CheckRange(static_cast<double>(v), r);
  } else if constexpr (std::is_same_v<M, Vec2>) {
    for (float x : {v.x, v.y})
      if (auto err = CheckRange(static_cast<double>(x), r); !err.empty()) return err;
    return {};
  } else if constexpr (std::is_same_v<M, Vec3>) {
    for (float x : {v.x, v.y, v.z})
      if (auto err = CheckRange(static_cast<double>(x), r); !err.empty()) return err;
    return {};
  } else {
    for (std::size_t i = 0; i < v.size(); ++i)
      if (auto err = CheckRange(v[i], r); !err.empty()) return "item " + std::to_string(i) + ": " + err;
    return {};
  }
}
}  // namespace fields_detail

/// One setting of a component type: its name in content and how to read it into an instance.
struct FieldInfo {
  std::string name;
  std::function<std::string(const Json&, Component&, ReadContext&)> read;
};

/// What a whole-component rule found: the field at fault (as content names it) and why; empty when fine.
struct FieldProblem {
  std::string field;
  std::string what;
  bool empty() const { return what.empty(); }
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
  /// The same, refusing a value outside range.
  template <class M, class C> Fields& Add(std::string name, M C::*member, NumberRange range) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the component or a base of it");
    list.push_back(FieldInfo{std::move(name), [member, range](const Json& j, Component& c, ReadContext& ctx) {
                               M& value = static_cast<T&>(c).*member;
                               std::string err = FieldTraits<M>::Read(j, value, ctx);
                               return err.empty() ? fields_detail::CheckRange(value, range) : err;
                             }});
    return *this;
  }
  /// A rule over the whole component once its object is read (a value its object's own settings make
  /// wrong); returns "" or the problem, naming the field.
  Fields& Check(std::function<FieldProblem(const T&)> rule) {
    checks.push_back([rule = std::move(rule)](const Component& c) { return rule(static_cast<const T&>(c)); });
    return *this;
  }
  std::vector<FieldInfo> list;
  std::vector<std::function<FieldProblem(const Component&)>> checks;
};

}  // namespace engine
