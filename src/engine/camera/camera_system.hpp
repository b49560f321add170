#pragma once
#include "engine/scene/engine.hpp"

namespace engine {

/// Moves the follow cameras and applies the shakes at their points of the frame: after every
/// LateUpdate (so targets have moved), and after each physics step for cameras that follow there.
class CameraSystem final : public EngineSystem {
public:
  void AfterFixedStep(float dt) override;
  void AfterLateUpdate(float dt) override;
};

}  // namespace engine
