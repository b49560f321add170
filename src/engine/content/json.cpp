#include "engine/content/json.hpp"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& ex) {
    error = ex.what();
    return std::nullopt;
  }
}

}  // namespace engine
