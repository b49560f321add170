#include "engine/content/json.hpp"

#include <algorithm>
#include <new>

namespace engine {

namespace {
// The deepest nesting in the text, counted without parsing; stops counting past limit+1. The parser
// itself does not recurse, but the reader and Json's own printing do.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

// The parser's messages quote the last token read, which may be a whole huge string.
std::string Shortened(std::string text) {
  constexpr std::size_t kMax = 200;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}
}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
  if (text.size() > kMaxJsonBytes) {
    error = "content of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(kMaxJsonBytes);
    return std::nullopt;
  }
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    error = "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& ex) {
    error = Shortened(ex.what());
  } catch (const std::bad_alloc&) {
    error = "out of memory while parsing";
  }
  return std::nullopt;
}

}  // namespace engine
