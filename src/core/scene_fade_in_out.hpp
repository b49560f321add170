#pragma once
#include <functional>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace dino {

/// The circular fade of a camera: a circle closes to black through the material's "_Radius", a
/// callback runs, and after waitTime it opens again. The camera draws the material as its screen
/// effect only while the fade is switched on (from creation to the end of each fade).
class SceneFadeInOut : public engine::Component {
public:
  engine::Material ma{"", engine::Color{0, 0, 0, 1}, {}};  ///< made once before the first frame when unset
  float ChangeSpeed = 3;  ///< radius per second
  float waitTime = 0.5f;  ///< seconds closed

  static void Describe(engine::Fields<SceneFadeInOut>& f) {
    f.Add("ma", &SceneFadeInOut::ma).Add("ChangeSpeed", &SceneFadeInOut::ChangeSpeed);
    f.Add("waitTime", &SceneFadeInOut::waitTime);
  }

  /// Closes, runs callback (none allowed), waits and opens again; returns at once.
  void Fade(std::function<void()> callback = nullptr);
  /// The core services' name for the same.
  void Play(std::function<void()> callback = nullptr) { Fade(std::move(callback)); }

  /// Whether the camera draws the fade (the flag the fade sets at creation and clears at its end).
  void SetCameraEffect(bool on);
  bool cameraEffect() const { return effectOn_; }
  float radius() const { return ma.GetFloat("_Radius", 1.5f); }
  bool fading() const { return fading_; }

  void Awake() override;
  void LateUpdate() override;

private:
  engine::Routine SceneFadeRoutine();
  engine::Camera* camera() const { return GetComponent<engine::Camera>(); }

  std::function<void()> callback_;
  engine::RoutineHandle routine_{};
  bool effectOn_ = false;
  bool fading_ = false;
};

}  // namespace dino
