/*
 * Works out an SVG's pixel size from the text of its opening tag alone. ReadSvgSize cuts that tag
 * out, Attribute finds quoted values in it, Length turns a width or height into pixels, and
 * ViewBoxSize supplies a side that is not above zero. A width or height that is present but cannot
 * be settled ends the attempt, even beside a usable view box.
 */
#include "engine/render/svg_size.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// The value of attribute `name` in the root element's opening tag, or nothing.
std::optional<std::string> Attribute(const std::string& tag, const char* name) {
  std::string key = name;
  for (std::size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;  // "stroke-width" is not "width"
    std::size_t i = at + key.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    // A longer name that merely begins with the key ends up here, and the search goes on behind
    // it.
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

/// A length in pixels; nothing for a percentage, a font-relative unit or anything unreadable.
std::optional<float> Length(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtof leaves end at the first character that is not part of the number: "12.5mm" gives 12.5
  // and the unit "mm".
  float v = std::strtof(begin, &end);
  if (end == begin || !std::isfinite(v)) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && IsSpace(unit.back())) unit.pop_back();
  std::size_t lead = 0;
  while (lead < unit.size() && IsSpace(unit[lead])) ++lead;
  unit.erase(0, lead);
  constexpr float kDpi = 96.0f;
  if (unit.empty() || unit == "px") return v;
  // 12pt is 12 * 96 / 72 = 16 pixels.
  if (unit == "pt") return v * kDpi / 72.0f;
  if (unit == "pc") return v * kDpi / 6.0f;
  if (unit == "mm") return v * kDpi / 25.4f;
  if (unit == "cm") return v * kDpi / 2.54f;
  if (unit == "in") return v * kDpi;
  return std::nullopt;
}

/// The width and height of a view box "minx miny width height" (spaces or commas between).
bool ViewBoxSize(const std::string& text, float& width, float& height) {
  float v[4];
  const char* p = text.c_str();
  for (float& x : v) {
    while (*p && (IsSpace(*p) || *p == ',')) ++p;
    char* end = nullptr;
    x = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
  }
  width = v[2];
  height = v[3];
  return width > 0 && height > 0;
}

}  // namespace

bool ReadSvgSize(const std::string& text, int& width, int& height) {
  std::size_t open = text.find("<svg");
  if (open == std::string::npos) return false;
  std::size_t close = text.find('>', open);
  if (close == std::string::npos) return false;
  std::string tag = text.substr(open, close - open);
  float w = 0, h = 0;
  if (auto a = Attribute(tag, "width")) {
    auto v = Length(*a);
    if (!v) return false;
    w = *v;
  }
  if (auto a = Attribute(tag, "height")) {
    auto v = Length(*a);
    if (!v) return false;
    h = *v;
  }
  if (w <= 0 || h <= 0) {  // a missing side is the view box's
    float vw = 0, vh = 0;
    auto box = Attribute(tag, "viewBox");
    if (!box || !ViewBoxSize(*box, vw, vh)) return false;
    // Each side is filled on its own, without regard to the ratio: width 50 with the view box "0 0
    // 200 100" gives 50 by 100.
    if (w <= 0) w = vw;
    if (h <= 0) h = vh;
  }
  // The outputs stay untouched on the false returns above. 10mm is about 37.8 pixels and becomes
  // 38.
  width = static_cast<int>(std::ceil(w));
  height = static_cast<int>(std::ceil(h));
  return width > 0 && height > 0;
}

}  // namespace engine
