#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {

/// A steady shake: how far the view swings on each axis (world units at the camera) and how fast.
struct ShakePreset {
  std::string name;
  Vec2 strength{0.3f, 0.3f};
  float frequency = 12;  ///< Hz
};

/// In content: {"name": "Rumble", "strength": [x, y], "frequency": 12}.
template <> struct FieldTraits<ShakePreset> {
  static std::string Read(const Json& j, ShakePreset& v, ReadContext& ctx);
};

/// Shakes the Camera on its object by moving what it shows (Camera::shakeOffset), never the
/// object itself, so following and shaking do not fight. A constant shake runs from a preset until
/// stopped; stopping eases it out over a time. Game time drives it, so headless runs repeat.
class CameraShake : public Component {
public:
  std::vector<ShakePreset> presets;

  static void Describe(Fields<CameraShake>& f) { f.Add("presets", &CameraShake::presets); }

  /// Starts shaking with presets[index] (logged and ignored when there is no such preset).
  void StartConstantShake(int index = 0);
  void StartConstantShake(const ShakePreset& preset);
  /// Eases the shake out over seconds (0: at once).
  void StopConstantShake(float seconds = 0.3f);
  bool isShaking() const { return shaking_; }
  /// The offset of this frame.
  Vec2 offset() const { return offset_; }

  /// The camera system calls this after the follow step of each frame.
  void Step(float dt);
  static std::vector<CameraShake*> AllEnabled();

  void OnEnable() override;
  void OnDisable() override;

private:
  void Apply(Vec2 offset);

  ShakePreset preset_;
  bool shaking_ = false;
  float amplitude_ = 0;  // 1 while shaking, down to 0 while easing out
  float easeOut_ = 0;    // seconds the ease-out takes; 0 while shaking at full
  float time_ = 0;
  float phase_[4]{};
  Vec2 offset_{};
};

}  // namespace engine
