#include "vehicles/camera_follow.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"

namespace dino {

void CameraFollow::Awake() {
  startTime_ = engine::Time::time;
  useBounds = !(_MaxXAndY == engine::Vec2{}) || !(_MinXAndY == engine::Vec2{});
  if (!useBounds) return;
  engine::Camera* cam = GetComponent<engine::Camera>();
  if (!cam || _DefaultResolution.y == 0) return;
  // Our cameras are perspective: the half height of the view on the play plane stands in for the
  // orthographic size.
  float depth = -transform().position().z;
  float size = depth > 0 ? cam->projection().HalfExtentsAt(depth).y : 0;
  float d = (cam->aspect() - _DefaultResolution.x / _DefaultResolution.y) * size;
  _MaxXAndY.x -= d;
  _MinXAndY.x += d;
}

void CameraFollow::LateUpdate() {
  engine::GameObject* target = _Target.get();
  if (!target) return;
  // The easing factor grows with the time since this camera began, not since the game started: a
  // scene opened later would otherwise snap its camera onto the target in its first frame.
  float t = static_cast<float>(engine::Time::time - startTime_);
  engine::Vec3 at = transform().position();
  engine::Vec3 to = target->transform().position();
  float x = at.x + (to.x - at.x) * std::clamp(t * _XSmooth, 0.0f, 1.0f) + _XOffset;
  float y = at.y + (to.y - at.y) * std::clamp(t * _YSmooth, 0.0f, 1.0f) + _YOffset;
  if (useBounds) {
    y = std::min(y, _MaxXAndY.y);
    x = std::min(x, _MaxXAndY.x);
    x = std::max(x, _MinXAndY.x);
    y = std::max(y, _MinXAndY.y);
  }
  transform().SetPosition({x, y, at.z});
}

}  // namespace dino
