/*
 * Converts single JSON values into typed fields. Each reader returns an empty string on success or
 * a text saying what was wrong, to which the caller adds the file, object and field. Kinds are
 * matched strictly: a number is not taken as a bool, nor a string as a number.
 */
#include "engine/content/fields.hpp"

#include "engine/content/json.hpp"

namespace engine {

namespace fields_detail {
// These wrappers hold the calls that need the full Json type, so code that uses them can do with a
// declaration of it.
bool IsString(const Json& j) { return j.is_string(); }
bool IsArray(const Json& j) { return j.is_array(); }
bool IsInteger(const Json& j) { return j.is_number_integer(); }
std::string String(const Json& j) { return j.get<std::string>(); }
std::size_t Size(const Json& j) { return j.size(); }
const Json& Item(const Json& j, std::size_t i) { return j[i]; }

// Leaves v unchanged on error. Floating fields also accept integers, but integer fields refuse
// 3.0.
template <class M> std::string ReadNumber(const Json& j, M& v) {
  if constexpr (std::is_floating_point_v<M>) {
    if (!j.is_number()) return "expected a number, got " + TypeName(j);
    double d = j.get<double>();
    M x = static_cast<M>(d);
    // A double can be finite and still too big for a float: 1e40 turns infinite and is refused.
    if (!std::isfinite(x))
      return "number " + (std::isfinite(d) ? ValueExcerpt(j) : std::string("(infinite)")) + " is out of range for a " +
             (sizeof(M) == sizeof(float) ? "float" : "double");
    v = x;
  } else {
    static_assert(std::is_integral_v<M>);
    if (!j.is_number_integer()) return "expected an integer, got " + TypeName(j);
    // Compares by value before any cast, so 300 for an unsigned char is refused instead of
    // becoming 44.
    bool fits = j.is_number_unsigned() ? std::in_range<M>(j.get<std::uint64_t>()) : std::in_range<M>(j.get<std::int64_t>());
    if (!fits)
      return "integer " + ValueExcerpt(j) + " does not fit its field (" + std::to_string(std::numeric_limits<M>::min()) +
             " to " + std::to_string(std::numeric_limits<M>::max()) + ")";
    v = j.is_number_unsigned() ? static_cast<M>(j.get<std::uint64_t>()) : static_cast<M>(j.get<std::int64_t>());
  }
  return {};
}

// The template's body is visible only in this file, so other files link to these instances; a
// further number type needs a line here.
template std::string ReadNumber(const Json&, signed char&);
template std::string ReadNumber(const Json&, unsigned char&);
template std::string ReadNumber(const Json&, short&);
template std::string ReadNumber(const Json&, unsigned short&);
template std::string ReadNumber(const Json&, int&);
template std::string ReadNumber(const Json&, unsigned&);
template std::string ReadNumber(const Json&, long&);
template std::string ReadNumber(const Json&, unsigned long&);
template std::string ReadNumber(const Json&, long long&);
template std::string ReadNumber(const Json&, unsigned long long&);
template std::string ReadNumber(const Json&, float&);
template std::string ReadNumber(const Json&, double&);
template std::string ReadNumber(const Json&, long double&);
}  // namespace fields_detail

std::string FieldTraits<bool>::Read(const Json& j, bool& v, ReadContext&) {
  if (!j.is_boolean()) return "expected a bool, got " + fields_detail::TypeName(j);
  v = j.get<bool>();
  return {};
}

std::string FieldTraits<std::string>::Read(const Json& j, std::string& v, ReadContext&) {
  if (!j.is_string()) return "expected a string, got " + fields_detail::TypeName(j);
  v = j.get<std::string>();
  return {};
}

// Null clears the reference. A non-empty path must name an existing template, so a misspelt one
// fails while reading, not at first use.
std::string FieldTraits<TemplateRef>::Read(const Json& j, TemplateRef& v, ReadContext&) {
  if (j.is_null()) {
    v = {};
    return {};
  }
  if (!j.is_string()) return "expected a template path, got " + fields_detail::TypeName(j);
  v.path = j.get<std::string>();
  if (!v.path.empty() && !fields_detail::TemplateExists(v.path))
    return "no template '" + fields_detail::Excerpt(v.path) + "'";
  return {};
}

}  // namespace engine
