/*
 * Closes a circle over the camera's picture, runs a callback while it is shut, waits, and opens it
 * again. The routine only changes the radius in the material; LateUpdate copies that material to
 * the camera each frame, which is how the change reaches the screen.
 */
#include "core/scene_fade_in_out.hpp"

#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace dino {
namespace {
constexpr float kOpen = 1.5f;  // above this the screen is fully open
}

void SceneFadeInOut::Awake() {
  if (ma.shader.empty()) ma = engine::Material{engine::Material::kCircleFadeShader, engine::Color{0, 0, 0, 1}, {}};
  if (!ma.HasFloat("_Radius")) ma.SetFloat("_Radius", kOpen);
  SetCameraEffect(true);
}

void SceneFadeInOut::SetCameraEffect(bool on) {
  effectOn_ = on;
  LateUpdate();
}

void SceneFadeInOut::LateUpdate() {
  engine::Camera* cam = camera();
  if (!cam) return;
  cam->effect = effectOn_ ? ma : engine::Material{"", engine::Color{}, {}};
}

void SceneFadeInOut::Fade(std::function<void()> callback) {
  callback_ = std::move(callback);
  // Stops a fade still under way, so two routines never drive the radius at once.
  StopRoutine(routine_);
  routine_ = StartRoutine(SceneFadeRoutine());
}

engine::Routine SceneFadeInOut::SceneFadeRoutine() {
  fading_ = true;
  if (ma.shader.empty()) co_await engine::NextFrame{};
  float r = radius();
  while (r >= 0) {
    r -= ChangeSpeed * engine::Time::delta;
    ma.SetFloat("_Radius", r);
    co_await engine::NextFrame{};
  }
  // Moved to a local first, so a callback that assigns callback_ again does not destroy the
  // function being run.
  if (auto cb = std::move(callback_)) cb();
  co_await engine::Seconds{waitTime};
  while (r <= kOpen) {
    r += ChangeSpeed * engine::Time::delta;
    ma.SetFloat("_Radius", r);
    co_await engine::NextFrame{};
  }
  fading_ = false;
  SetCameraEffect(false);
}

}  // namespace dino
