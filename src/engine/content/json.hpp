#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/json_fwd.hpp"

namespace engine {

/// Content bigger or deeper than this is refused before it is parsed.
inline constexpr std::size_t kMaxJsonBytes = 16u << 20;
inline constexpr int kMaxJsonDepth = 64;

/// Parses without letting an exception escape; on failure returns nothing and says why in error.
std::optional<Json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
