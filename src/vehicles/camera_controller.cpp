/*
 * Turns the level's stages into settings of the follow camera and its zoom, and times two of the
 * transitions. SetStage sets influences, offsets and smoothness and, for a transition, works out a
 * zoom rate. LateUpdate applies that rate each frame and asks the hub for the next stage once the
 * time is up. Zoom changes pass through Fov and SetFov, which work on the main camera itself.
 * GetCamera binds on demand, so callers need not wait for Start.
 */
#include "vehicles/camera_controller.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/camera/camera_shake.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "core/level_hub.hpp"

namespace dino {

// Handles already set are kept and only empty ones are looked up, so repeated calls can complete a
// binding that failed earlier.
void CameraController::Bind() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
  engine::Camera* cam = mainCamera.get();
  if (!cam) return;
  if (!followCamera) followCamera = cam->GetComponent<engine::FollowCamera>();
  if (!shaker) shaker = cam->GetComponent<engine::CameraShake>();
}

void CameraController::Start() {
  Bind();
  if (auto* follow = followCamera.get()) follow->updateMode = engine::FollowUpdate::LateUpdate;
}

engine::FollowCamera* CameraController::GetCamera() {
  Bind();
  return followCamera.get();
}

bool CameraController::Land() const {
  LevelHub* game = Hub();
  // With no running level the scene counts as land.
  return !game || game->IsLand();
}

float CameraController::Fov() const {
  engine::Camera* cam = mainCamera.get();
  // Without a camera the normal field of view stands in, so the rate calculations still have a
  // number to work with.
  return cam ? cam->fieldOfView : fieldOfView;
}

void CameraController::SetFov(float fov) {
  if (engine::Camera* cam = mainCamera.get()) cam->fieldOfView = fov;
}

void CameraController::Influence(int index, float h, float v) {
  // An index the camera does not have is skipped, so a stage may address target 2 even when no
  // vehicle was found.
  if (engine::FollowCamera* follow = GetCamera(); follow && index >= 0 && index < follow->targetCount())
    follow->SetTargetInfluence(index, h, v);
}

void CameraController::SetStage(LevelStage newStage) {
  stage = newStage;
  engine::FollowCamera* follow = GetCamera();
  if (!follow) return;  // no level camera: the stages still advance through the frames below
  // Changes the vertical influence alone and leaves the horizontal one, whereas Influence sets
  // both.
  auto vertical = [follow](int i, float v) {
    if (engine::CameraTarget* t = i < follow->targetCount() ? follow->GetTarget(i) : nullptr) t->influenceV = v;
  };
  switch (newStage) {
    case LevelStage::None: break;
    case LevelStage::Title:
      follow->offsetX = -5;
      SetFov(maxFov);
      Influence(0, 1, 1);
      follow->SetSmoothness(0);
      break;
    case LevelStage::OnStage: {
      SetFov(fieldOfView);
      Influence(0, 0, 0);
      engine::GameObject* vehicle = engine::FindWithTag("Player");
      player = vehicle;
      // EnterBattle and EndBattle address the vehicle by the number 2, so it has to be the third
      // target added.
      if (vehicle) follow->AddTarget(vehicle, {}, 1, 1);
      if (Land()) follow->SetOffset(0, 7);
      else follow->SetOffset(1, 0);
      // The callback keeps a handle instead of the raw pointer because the camera may be gone when
      // it runs. Until then the earlier smoothness holds, which is 0 after Title.
      engine::Handle<engine::FollowCamera> held(follow);
      if (MgrTool* tool = App::GetTool())
        tool->DelayCall(0.1f, [held] {
          if (auto* f = held.get()) f->SetSmoothness(0.25f);
        });
      break;
    }
    case LevelStage::Exploration:
      follow->SetSmoothness(0.25f);
      follow->updateMode = engine::FollowUpdate::FixedUpdate;
      if (Land()) follow->SetOffset(0, 2);
      else follow->SetOffset(0, 0);
      break;
    case LevelStage::CrossShow: follow->updateMode = engine::FollowUpdate::FixedUpdate; break;
    case LevelStage::EnterPursuit: {
      follow->updateMode = engine::FollowUpdate::LateUpdate;
      Influence(0, 1, 1);
      follow->SetOffset(1, 0);
      follow->SetSmoothness(0.15f);
      LevelHub* game = Hub();
      // Falling back to 1 s avoids a division by zero. From a zoom of 70 to a view of 108 in 2 s
      // the rate is 19 degrees a second.
      float seconds = game && game->TransitionTime() > 0 ? game->TransitionTime() : 1;
      viewSpeed = (view - Fov()) / seconds;
      break;
    }
    case LevelStage::Pursuit: follow->SetSmoothness(0.15f); break;
    case LevelStage::EnterBattle:
      // Splits the axes: targets 0 and 2 steer the camera horizontally, target 1 alone vertically.
      Influence(0, 1, 0);
      Influence(2, 1, 0);
      Influence(1, 0, 1);
      follow->SetOffset(0, 0);
      follow->SetSmoothness(0.25f);
      if (battleView > 0) {
        LevelHub* game = Hub();
        float seconds = game && game->TransitionTime() > 0 ? game->TransitionTime() : 1;
        // The rate is negative when the battle view is narrower: from 108 to 90 in 2 s it is -9
        // degrees a second.
        viewSpeed = (battleView - Fov()) / seconds;
      } else {
        // LateUpdate adds viewSpeed during EnterBattle in either case, so it must be cleared here
        // or the pursuit's rate would go on zooming.
        viewSpeed = 0;
      }
      break;
    case LevelStage::Battle:
      // Lands exactly on the battle view, whatever the last frame of the transition added or left
      // short.
      if (battleView > 0) SetFov(battleView);
      break;
    case LevelStage::EndBattle:
      // Gives the vertical axis back to targets 0 and 2 and takes it from target 1; the horizontal
      // influences stay as EnterBattle set them.
      vertical(0, 1);
      vertical(1, 0);
      vertical(2, 1);
      StartRoutine(EndBattleZoomRoutine());
      break;
  }
}

void CameraController::LateUpdate() {
  LevelHub* game = Hub();
  if (!game) return;
  float dt = engine::Time::delta;
  if (stage == LevelStage::EnterPursuit) {
    transitionElapsed += dt;
    SetFov(Fov() + dt * viewSpeed);
    if (transitionElapsed >= game->TransitionTime()) {
      // EnterBattle counts with the same variable, so it goes back to zero before the stage moves
      // on.
      transitionElapsed = 0;
      SetFov(view);
      game->SetStage(LevelStage::Pursuit);
    }
  } else if (stage == LevelStage::EnterBattle) {
    transitionElapsed += dt;
    SetFov(Fov() + dt * viewSpeed);
    if (transitionElapsed >= game->TransitionTime()) game->SetStage(LevelStage::Battle);
  } else if (stage == LevelStage::Battle && shakeLeft > 0) {
    // The countdown runs in Battle alone, and passing zero closes this branch, so the shake is
    // stopped once per countdown.
    shakeLeft -= dt;
    if (shakeLeft <= 0)
      if (auto* s = shaker.get()) s->StopConstantShake(0.3f);
  }
}

void CameraController::SetOffset(float x, float y) {
  if (auto* follow = GetCamera()) follow->SetOffset(x, y);
}

void CameraController::SetOffsetX(float x) {
  if (auto* follow = GetCamera()) follow->offsetX = x;
}

void CameraController::SetTargetInfluence(int index, float h, float v, float offsetX, float offsetY) {
  Influence(index, h, v);
  SetOffset(offsetX, offsetY);
}

int CameraController::AddTarget(engine::GameObject* target, engine::Vec2 offset, float h, float v) {
  engine::FollowCamera* follow = GetCamera();
  return follow && target ? follow->AddTarget(target, offset, h, v) : -1;
}

int CameraController::TargetIndex(const std::string& name) {
  engine::FollowCamera* follow = GetCamera();
  int index = follow ? follow->FindTarget(name) : -1;
  if (index < 0) engine::Log::Warning("The level camera follows no target named '" + name + "'");
  return index;
}

int CameraController::TargetIndex(const engine::GameObject* object) {
  engine::FollowCamera* follow = GetCamera();
  return follow ? follow->FindTarget(object) : -1;
}

void CameraController::FollowVehicleMotion(engine::Vec2 velocity, engine::Vec2 cameraOffset) {
  engine::FollowCamera* follow = GetCamera();
  if (!follow) return;
  // On land the height comes from the caller's offset; elsewhere the camera also looks ahead along
  // the vertical speed.
  follow->SetOffset(velocity.x, Land() ? cameraOffset.y : velocity.y);
  float speed = velocity.Length();
  float fov = Fov();
  // Slow and already within 0.1 of the normal zoom there is nothing to adjust; otherwise a slow
  // vehicle still lets the zoom drift back.
  if (speed <= 0.1f && std::fabs(fov - fieldOfView) < 0.1f) return;
  float step = engine::Time::fixedDelta;
  // Widens at 5 degrees a second and narrows at 2.5. With a normal view of 70, a speed of 2 puts
  // the turning point at 75; a speed of 10 would put it at 95, but the limit below stops at
  // maxFov.
  fov += fov <= fieldOfView + speed * 2.5f ? 5 * step : -2.5f * step;
  if (fov >= maxFov) fov = maxFov;
  else if (fov <= fieldOfView) fov = fieldOfView;
  SetFov(fov);
}

void CameraController::Shake(bool on) {
  Bind();
  engine::CameraShake* s = shaker.get();
  if (!s) return;
  // Starting uses preset 0, which exists only if the list is not empty; stopping needs no preset.
  if (!on) s->StopConstantShake(0.3f);
  else if (!s->presets.empty()) s->StartConstantShake(0);
}

void CameraController::TimedShake() {
  // A call during a running shake restarts the full time instead of adding to it.
  shakeLeft = shakeTime;
  Shake(true);
}

void CameraController::SetSmoothness(float smoothness) {
  // A negative value selects 0.15, the smoothness of the pursuit.
  if (auto* follow = GetCamera()) follow->SetSmoothness(smoothness < 0 ? 0.15f : smoothness);
}

engine::Routine CameraController::EndBattleZoomRoutine() {
  // From a close battle view it widens at the same pace rather than jumping out at once.
  const float step = Fov() > maxFov ? -6.0f : 6.0f;
  // The sign of step is fixed beforehand, so the test looks one way only and a step past maxFov
  // ends the loop. From 70 to 80 it takes about 1.7 s.
  while (step < 0 ? Fov() > maxFov : Fov() < maxFov) {
    float dt = engine::Time::delta;
    SetFov(Fov() + step * dt);
    co_await engine::Seconds{dt};
  }
  // Removes the small overshoot of the last step.
  SetFov(maxFov);
}

}  // namespace dino
