#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

/// Parses without letting an exception escape; on failure returns nothing and says why in error.
std::optional<Json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
