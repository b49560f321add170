/*
 * Passes each engine hook on to TweenManager under the matching clock.
 */
#include "engine/tween/tween_system.hpp"

#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

TweenSystem::~TweenSystem() { TweenManager::Clear(); }

void TweenSystem::AfterFixedStep(float dt) { TweenManager::Tick(TweenClock::Fixed, dt); }

void TweenSystem::AfterRoutines(float dt) {
  TweenManager::Tick(TweenClock::Frame, dt);
  // The real clock gets the unscaled delta rather than dt, so time scaling does not reach it.
  TweenManager::Tick(TweenClock::Real, Time::unscaledDelta);
}

void TweenSystem::AfterLateUpdate(float dt) { TweenManager::Tick(TweenClock::Late, dt); }

}  // namespace engine
