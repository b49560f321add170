/*
 * Looks up a stage's name in the EnumNames table, giving "?" outside its range.
 */
#include "core/level_stage.hpp"

namespace dino {

const char* StageName(LevelStage stage) {
  auto i = static_cast<std::size_t>(stage);
  constexpr std::size_t count = std::size(engine::EnumNames<LevelStage>::names);
  return i < count ? engine::EnumNames<LevelStage>::names[i] : "?";
}

}  // namespace dino
