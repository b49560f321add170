#pragma once
#include "engine/scene/engine.hpp"

namespace engine {

/// Advances the tweens at their points of the frame: frame and real-time tweens after the routines,
/// late tweens after LateUpdate, fixed tweens after each fixed step.
class TweenSystem final : public EngineSystem {
public:
  ~TweenSystem() override;
  void AfterFixedStep(float dt) override;
  void AfterRoutines(float dt) override;
  void AfterLateUpdate(float dt) override;
};

}  // namespace engine
