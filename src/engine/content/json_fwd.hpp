#pragma once
// The JSON type by name only: headers that merely pass it along include this, so the full parser
// (a second of compile time per unit) reaches only the units that read or write JSON.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

}  // namespace engine
