/*
 * Swings a Camera's shakeOffset on sine waves while a constant shake runs. Starting copies a
 * preset and resets the clock, and each Step then computes a fresh offset and hands it to Apply,
 * which also keeps it for offset(). Stopping, easing out to zero and disabling all end by applying
 * a zero offset. OnEnable and OnDisable maintain the shared list that AllEnabled reads.
 */
#include "engine/camera/camera_shake.hpp"

#include <cmath>

#include "engine/content/json.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/enabled_list.hpp"
#include "engine/time/time.hpp"

namespace engine {

std::string FieldTraits<ShakePreset>::Read(const Json& j, ShakePreset& v, ReadContext& ctx) {
  if (!j.is_object()) return "expected a shake preset object, got " + fields_detail::TypeName(j);
  for (auto& [key, value] : j.items()) {
    std::string err;
    if (key == "name")
      err = FieldTraits<std::string>::Read(value, v.name, ctx);
    else if (key == "strength")
      err = ReadVec2(value, v.strength);
    else if (key == "frequency")
      err = FieldTraits<float>::Read(value, v.frequency, ctx);
    else
      err = "unknown shake preset field '" + key + "'";
    if (!err.empty()) return key + ": " + err;
  }
  return {};
}

void CameraShake::StartConstantShake(int index) {
  if (index < 0 || index >= static_cast<int>(presets.size())) {
    Log::Warning(gameObject().name() + ": no shake preset " + std::to_string(index));
    return;
  }
  StartConstantShake(presets[static_cast<std::size_t>(index)]);
}

// The preset is copied, so later edits to presets do not alter a running shake. Starting again
// during an ease-out cancels it and returns to full strength.
void CameraShake::StartConstantShake(const ShakePreset& preset) {
  preset_ = preset;
  shaking_ = true;
  amplitude_ = 1;
  easeOut_ = 0;
  time_ = 0;
  for (float& p : phase_) p = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
}

void CameraShake::StopConstantShake(float seconds) {
  if (!shaking_) return;
  if (seconds <= 0) {
    shaking_ = false;
    amplitude_ = 0;
    // Step returns early once shaking_ is false, so without this the camera would keep its last
    // offset.
    Apply({});
    return;
  }
  easeOut_ = seconds;
}

namespace {
EnabledList<CameraShake>& Enabled() {
  static EnabledList<CameraShake> list;
  return list;
}
}  // namespace

std::vector<CameraShake*> CameraShake::AllEnabled() { return Enabled().Live(); }
void CameraShake::OnEnable() { Enabled().Add(this); }

void CameraShake::Step(float dt) {
  if (!shaking_) return;
  time_ += dt;
  if (easeOut_ > 0) {
    // Falls linearly: with easeOut_ 0.5 and dt 0.1, each step takes 0.2 off the amplitude.
    amplitude_ -= dt / easeOut_;
    if (amplitude_ <= 0) {
      shaking_ = false;
      amplitude_ = 0;
      Apply({});
      return;
    }
  }
  // Two incommensurate sines per axis: a swing that never visibly repeats.
  float w = 2.0f * std::numbers::pi_v<float> * preset_.frequency * time_;
  // The weights 0.7 and 0.3 add up to 1, so the swing stays within the preset's strength.
  float nx = 0.7f * std::sin(w + phase_[0]) + 0.3f * std::sin(1.73f * w + phase_[1]);
  float ny = 0.7f * std::sin(1.11f * w + phase_[2]) + 0.3f * std::sin(2.31f * w + phase_[3]);
  Apply(Vec2{nx * preset_.strength.x, ny * preset_.strength.y} * amplitude_);
}

void CameraShake::OnDisable() {
  Enabled().Remove(this);
  shaking_ = false;
  Apply({});
}

void CameraShake::Apply(Vec2 offset) {
  offset_ = offset;
  if (auto* cam = GetComponent<Camera>()) cam->shakeOffset = offset;
}

}  // namespace engine
