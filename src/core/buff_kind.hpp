#pragma once
#include <cstdint>

#include "engine/content/fields.hpp"

namespace dino {

/// The timed power-ups a missed boss attack grants; the level's hub keeps the pool of kinds.
enum class BuffKind : std::int32_t { huge = 0, division = 1, guidance = 2, anaesthesia = 3 };

}  // namespace dino

template <> struct engine::EnumNames<dino::BuffKind> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"huge", "division", "guidance", "anaesthesia"};
};
