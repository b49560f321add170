#pragma once
#include <cstdint>

#include "engine/content/fields.hpp"

namespace dino {

/// The stages of one level, in the order a level walks them. Only the level hub's SetStage changes
/// the current one.
enum class LevelStage : std::int32_t {
  None = 0,
  Title,
  OnStage,
  Exploration,
  CrossShow,
  EnterPursuit,
  Pursuit,
  EnterBattle,
  Battle,
  EndBattle,
};

const char* StageName(LevelStage stage);

}  // namespace dino

template <> struct engine::EnumNames<dino::LevelStage> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"None",         "Title",   "OnStage",     "Exploration", "CrossShow",
                                          "EnterPursuit", "Pursuit", "EnterBattle", "Battle",      "EndBattle"};
};
