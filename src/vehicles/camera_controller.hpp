#pragma once
#include <string>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class Camera;
class CameraShake;
class FollowCamera;
}  // namespace engine

namespace dino {

/// Drives the follow camera of a level scene per stage: targets, influences, offsets, smoothness,
/// zoom and shake. It is also what moves the level on from EnterPursuit to Pursuit and from
/// EnterBattle to Battle, transitionTime seconds later. Level cameras carry two targets (0 and 1);
/// the vehicle becomes target 2 at OnStage.
class CameraController : public engine::Component {
public:
  float size = 0;
  float view = 108;
  float shakeTime = 0.6f;
  float fieldOfView = 70;
  float maxFov = 80;
  /// Field of view in degrees that EnterBattle eases to over the transition, so the fight is seen
  /// closer than the chase; 0 keeps `view`.
  float battleView = 0;
  LevelStage stage = LevelStage::None;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::FollowCamera> followCamera;
  engine::Handle<engine::CameraShake> shaker;
  engine::Handle<engine::GameObject> player;
  float viewSpeed = 0;
  float transitionElapsed = 0;
  float shakeLeft = 0;

  static void Describe(engine::Fields<CameraController>& f) {
    f.Add("size", &CameraController::size).Add("view", &CameraController::view);
    f.Add("shakeTime", &CameraController::shakeTime).Add("fieldOfView", &CameraController::fieldOfView);
    f.Add("maxFov", &CameraController::maxFov).Add("battleView", &CameraController::battleView);
  }

  void Start() override;
  void LateUpdate() override;

  /// Second of the stage's receivers, after the player and before the level.
  virtual void SetStage(LevelStage newStage);

  engine::FollowCamera* GetCamera();
  void SetOffset(float x, float y);
  void SetOffsetX(float x);
  void SetTargetInfluence(int index, float h, float v, float offsetX, float offsetY);
  /// Returns the new target's index: what a level script keeps to address it later.
  int AddTarget(engine::GameObject* target, engine::Vec2 offset, float h, float v);
  /// The index of the target that follows the object of that name (or that object); -1 when there is
  /// none, logged for a name. How a script reaches the targets the scene's camera came with.
  int TargetIndex(const std::string& name);
  int TargetIndex(const engine::GameObject* object);
  /// The vehicle's motion each physics step: look-ahead offsets and the speed zoom.
  void FollowVehicleMotion(engine::Vec2 velocity, engine::Vec2 cameraOffset);
  void Shake(bool on);
  void TimedShake();
  void SetSmoothness(float smoothness);

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }

private:
  void Bind();
  bool Land() const;
  float Fov() const;
  void SetFov(float fov);
  void Influence(int index, float h, float v);
  engine::Routine EndBattleZoomRoutine();
};

}  // namespace dino
