#pragma once
#include <string_view>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {

class Camera;

/// One thing the camera follows: its pull on each axis (0 none, 1 full) and an offset from it.
struct CameraTarget {
  Handle<GameObject> target;
  float influenceH = 1;
  float influenceV = 1;
  Vec2 offset{};
};

/// In content: {"target": "Path/To/Object", "influence": [h, v], "offset": [x, y]}.
template <> struct FieldTraits<CameraTarget> {
  static std::string Read(const Json& j, CameraTarget& v, ReadContext& ctx);
};

/// When the follow step runs: after the frame's updates, or in each physics step.
enum class FollowUpdate { LateUpdate, FixedUpdate };

}  // namespace engine

template <> struct engine::EnumNames<engine::FollowUpdate> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"LateUpdate", "FixedUpdate"};
};

namespace engine {

/// Moves its camera object towards the weighted position of an ordered list of targets, addressed by
/// index. Per axis, the aim is Σ influence·(target + offset) / Σ influence; where the influences add
/// up to less than 1, the camera's own position makes up the rest, and with none at all the camera
/// holds that axis. The overall offsets are added, the view is kept inside the bounds (on the z = 0
/// plane), and the camera eases there with the given smoothness (seconds; 0 follows exactly). It
/// moves after every LateUpdate of the frame (or after each physics step), so it sees where its
/// targets ended up.
class FollowCamera : public Component {
public:
  std::vector<CameraTarget> targets;
  float smoothnessX = 0.15f;
  float smoothnessY = 0.15f;
  float offsetX = 0;            ///< world units added to the aim
  float offsetY = 0;
  FollowUpdate updateMode = FollowUpdate::LateUpdate;
  bool useBounds = false;
  Vec2 boundsMin{}, boundsMax{};  ///< world units on the z = 0 plane; the view stays inside

  static void Describe(Fields<FollowCamera>& f) {
    f.Add("targets", &FollowCamera::targets).Add("smoothnessX", &FollowCamera::smoothnessX);
    f.Add("smoothnessY", &FollowCamera::smoothnessY).Add("offsetX", &FollowCamera::offsetX);
    f.Add("offsetY", &FollowCamera::offsetY).Add("updateMode", &FollowCamera::updateMode);
    f.Add("useBounds", &FollowCamera::useBounds).Add("boundsMin", &FollowCamera::boundsMin);
    f.Add("boundsMax", &FollowCamera::boundsMax);
  }

  /// Appends a target; returns its index.
  int AddTarget(GameObject* target, Vec2 offset = {}, float influenceH = 1, float influenceV = 1);
  /// nullptr (logged) for an index that is not there.
  CameraTarget* GetTarget(int index);
  void SetTargetInfluence(int index, float h, float v);
  void SetTargetOffset(int index, Vec2 offset);
  void RemoveTarget(GameObject* target);
  /// The index of the first target that follows object, or an object of that name; -1 when none does.
  int FindTarget(const GameObject* object) const;
  int FindTarget(std::string_view name) const;
  int targetCount() const { return static_cast<int>(targets.size()); }

  void SetSmoothness(float both) { smoothnessX = smoothnessY = both; }
  void SetOffset(float x, float y) { offsetX = x; offsetY = y; }

  /// Zooms the camera's field of view to fov over seconds of game time (0: at once).
  void ZoomTo(float fov, float seconds);
  bool zooming() const { return zoomLeft_ > 0; }

  /// Where the camera is heading this frame: the weighted aim with offsets, inside the bounds.
  Vec2 Aim() const;
  /// Jumps to the aim at once.
  void MoveToAim();

  /// The camera system calls these: after LateUpdate with the frame time, and after each physics
  /// step with the fixed step; the follow moves in the one its update mode names.
  void AfterLateUpdate(float dt);
  void AfterFixedStep(float dt);
  static std::vector<FollowCamera*> AllEnabled();

  void OnEnable() override;
  void OnDisable() override;

private:
  void Follow(float dt);
  Vec2 Clamp(Vec2 p) const;
  void StepZoom(float dt);

  float zoomTarget_ = 0;
  float zoomLeft_ = 0;
};

}  // namespace engine
