/*
 * Keeps the list of enabled cameras and turns a camera's pose, field of view and the screen size
 * into a Projection that maps pixels to world points. Cameras join and leave the list as they are
 * enabled and disabled, and Main picks from it in depth order.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/enabled_list.hpp"

namespace engine {
namespace {
EnabledList<Camera>& Enabled() {
  static EnabledList<Camera> cameras;
  return cameras;
}
}  // namespace

Projection Projection::Make(Vec3 eye, float fieldOfViewDegrees, float width, float height, float nearClip) {
  Projection p;
  p.eye = eye;
  p.width = std::max(width, 1.0f);
  p.height = std::max(height, 1.0f);
  float fov = math::Clamp(fieldOfViewDegrees, 1.0f, 179.0f);
  // The focal length in pixels: a height of 720 at 90 degrees gives 360 / tan(45°) = 360.
  p.focal = p.height * 0.5f / std::tan(fov * 0.5f * kDegToRad);
  p.nearClip = std::max(nearClip, 1e-4f);
  return p;
}

Vec3 Projection::ScreenToWorld(Vec3 screen) const {
  float s = screen.z / focal;
  // Screen y runs down and world y up, hence the minus. At 1280 by 720 with focal 360, pixel
  // (1000, 360) at depth 10 lies 360 · 10 / 360 = 10 to the right of the eye.
  return {eye.x + (screen.x - width * 0.5f) * s, eye.y - (screen.y - height * 0.5f) * s, eye.z + screen.z};
}

std::optional<Vec3> Projection::ScreenToPlane(Vec2 screen, float planeZ) const {
  float depth = planeZ - eye.z;
  // The view direction is +z, so the ray through any pixel meets a plane of constant z in front of
  // the eye exactly when the plane itself is in front of it.
  if (depth <= 1e-6f) return std::nullopt;
  Vec3 p = ScreenToWorld({screen.x, screen.y, depth});
  // Set exactly, since adding the depth back to the eye's z can round.
  p.z = planeZ;
  return p;
}

Camera* Camera::Main() {
  for (Camera* c : AllEnabled())
    if (c->main) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllEnabled() {
  std::vector<Camera*> out = Enabled().Live();
  // Stable, so cameras of equal depth keep their order in the list and Main's choice does not
  // flicker.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::OnEnable() { Enabled().Add(this); }

void Camera::OnDisable() { Enabled().Remove(this); }

Vec3 Camera::eye() const { return transform().position() + Vec3(shakeOffset, 0); }

float Camera::pixelWidth() const { return static_cast<float>(std::max(Platform::screenWidth(), 1)); }
float Camera::pixelHeight() const { return static_cast<float>(std::max(Platform::screenHeight(), 1)); }

Projection Camera::projection() const {
  return Projection::Make(eye(), EffectiveFieldOfView(), pixelWidth(), pixelHeight(), nearClip);
}

float Camera::EffectiveFieldOfView() const {
  float fov = math::Clamp(fieldOfView, 1.0f, 179.0f);
  float a = aspect();
  if (referenceAspect <= 0 || !(a > 0) || a >= referenceAspect) return fov;
  // On a screen narrower than the reference, the vertical angle widens to keep the horizontal
  // view. 60 degrees made for 16:9 becomes about 75 at 4:3.
  float half = std::tan(fov * 0.5f * kDegToRad) * referenceAspect / a;
  return math::Clamp(2 * std::atan(half) * kRadToDeg, 1.0f, 179.0f);
}

}  // namespace engine
