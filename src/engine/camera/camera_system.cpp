/*
 * Steps the enabled cameras: follows after a physics step, and after LateUpdate every follow
 * before any shake, each given the caller's dt.
 */
#include "engine/camera/camera_system.hpp"

#include "engine/camera/camera_shake.hpp"
#include "engine/camera/follow_camera.hpp"

namespace engine {

void CameraSystem::AfterFixedStep(float dt) {
  for (FollowCamera* f : FollowCamera::AllEnabled()) f->AfterFixedStep(dt);
}

void CameraSystem::AfterLateUpdate(float dt) {
  for (FollowCamera* f : FollowCamera::AllEnabled()) f->AfterLateUpdate(dt);
  for (CameraShake* s : CameraShake::AllEnabled()) s->Step(dt);
}

}  // namespace engine
