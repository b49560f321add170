#pragma once
#include <string>

#include "core/level_stage.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Behind --trace: prints each scene and each stage of a level as the game reaches them, on standard
/// output (the release log is off), and touches nothing. Whatever drives the game from outside (a
/// test sending real mouse events to the window) learns from it where the game is.
class ProgressTrace : public engine::Component {
public:
  void Update() override;

private:
  static void Say(const std::string& line);

  std::string lastScene_;
  LevelStage lastStage_ = LevelStage::None;
};

}  // namespace dino
