/*
 * Steers a camera object towards the blended position of its targets and zooms its field of view
 * over time. Aim gathers the targets, adds the overall offsets and passes the result through
 * Clamp; Follow eases towards that point, while MoveToAim jumps there. Both change x and y and
 * keep z. The two After... methods are the per-frame entry points, and updateMode decides which of
 * them follows.
 */
#include "engine/camera/follow_camera.hpp"

#include <cmath>

#include "engine/content/json.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/enabled_list.hpp"

namespace engine {

std::string FieldTraits<CameraTarget>::Read(const Json& j, CameraTarget& v, ReadContext& ctx) {
  if (!j.is_object()) return "expected a camera target object, got " + fields_detail::TypeName(j);
  for (auto& [key, value] : j.items()) {
    std::string err;
    if (key == "target") {
      err = FieldTraits<Handle<GameObject>>::Read(value, v.target, ctx);
    } else if (key == "influence") {
      // The pair starts from the present influences, so a component ReadVec2 leaves unwritten
      // keeps its value.
      Vec2 inf{v.influenceH, v.influenceV};
      err = ReadVec2(value, inf);
      v.influenceH = inf.x;
      v.influenceV = inf.y;
    } else if (key == "offset") {
      err = ReadVec2(value, v.offset);
    } else {
      err = "unknown camera target field '" + key + "'";
    }
    if (!err.empty()) return key + ": " + err;
  }
  return {};
}

int FollowCamera::AddTarget(GameObject* target, Vec2 offset, float influenceH, float influenceV) {
  targets.push_back(CameraTarget{Handle<GameObject>(target), influenceH, influenceV, offset});
  return static_cast<int>(targets.size()) - 1;
}

// The pointer goes into the targets vector, so adding or removing targets can invalidate it.
CameraTarget* FollowCamera::GetTarget(int index) {
  if (index < 0 || index >= targetCount()) {
    Log::Warning(gameObject().name() + ": no camera target " + std::to_string(index));
    return nullptr;
  }
  return &targets[static_cast<std::size_t>(index)];
}

void FollowCamera::SetTargetInfluence(int index, float h, float v) {
  if (CameraTarget* t = GetTarget(index)) {
    t->influenceH = h;
    t->influenceV = v;
  }
}

void FollowCamera::SetTargetOffset(int index, Vec2 offset) {
  if (CameraTarget* t = GetTarget(index)) t->offset = offset;
}

// Removes every entry for the object, and later targets move down to lower indices. Passing null
// removes the entries whose target no longer exists.
void FollowCamera::RemoveTarget(GameObject* target) {
  std::erase_if(targets, [target](const CameraTarget& t) { return t.target.get() == target; });
}

int FollowCamera::FindTarget(const GameObject* object) const {
  for (std::size_t i = 0; object && i < targets.size(); ++i)
    if (targets[i].target.get() == object) return static_cast<int>(i);
  return -1;
}

int FollowCamera::FindTarget(std::string_view name) const {
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (const GameObject* o = targets[i].target.get(); o && o->name() == name) return static_cast<int>(i);
  return -1;
}

Vec2 FollowCamera::Aim() const {
  Vec2 here = transform().position().xy();
  Vec2 sum{}, weight{};
  for (const CameraTarget& t : targets) {
    GameObject* obj = t.target.get();
    if (!obj) continue;  // a target that died pulls no more
    Vec2 p = obj->transform().position().xy() + t.offset;
    sum += Vec2{p.x * t.influenceH, p.y * t.influenceV};
    weight += Vec2{t.influenceH, t.influenceV};
  }
  // One target at 10 with influence 0.25 and the camera at 2 gives 2.5 + 2 * 0.75 = 4. Two full
  // targets at 0 and 10 give 10 / 2 = 5.
  auto axis = [](float s, float w, float own) {
    if (w <= 0) return own;
    if (w < 1) return s + own * (1 - w);
    return s / w;
  };
  Vec2 aim{axis(sum.x, weight.x, here.x), axis(sum.y, weight.y, here.y)};
  return Clamp(aim + Vec2{offsetX, offsetY});
}

Vec2 FollowCamera::Clamp(Vec2 p) const {
  if (!useBounds) return p;
  Vec2 half{};
  if (auto* cam = GetComponent<Camera>()) {
    // Cameras look at the z = 0 plane from negative z. At z = 0 or beyond, or without a Camera,
    // the half extents stay 0 and only the centre is held inside the bounds.
    float depth = -cam->transform().position().z;
    if (depth > 0) half = cam->projection().HalfExtentsAt(depth);
  }
  // Bounds 0 to 20 with a half view of 4 let the centre move from 4 to 16. Bounds 0 to 6 turn into
  // 4 and 2, which cross, so the centre sits at 3.
  auto axis = [](float v, float lo, float hi, float h) {
    lo += h;
    hi -= h;
    // A view wider than the bounds sits in their middle.
    if (lo > hi) return (lo + hi) * 0.5f;
    return math::Clamp(v, lo, hi);
  };
  return {axis(p.x, boundsMin.x, boundsMax.x, half.x), axis(p.y, boundsMin.y, boundsMax.y, half.y)};
}

void FollowCamera::MoveToAim() {
  Vec3 p = transform().position();
  Vec2 aim = Aim();
  transform().SetPosition({aim.x, aim.y, p.z});
}

void FollowCamera::Follow(float dt) {
  Vec3 p = transform().position();
  Vec2 aim = Aim();
  // Exponential easing: frame-rate independent, and exact when the smoothness is 0.
  auto ease = [dt](float from, float to, float smooth) {
    // Handles zero smoothness before the division below. With smoothness, a dt of 0 leaves the
    // camera where it is; a dt equal to the smoothness covers about 63% of the way.
    if (smooth <= 0 || dt <= 0) return smooth <= 0 ? to : from;
    return from + (to - from) * (1.0f - std::exp(-dt / smooth));
  };
  transform().SetPosition({ease(p.x, aim.x, smoothnessX), ease(p.y, aim.y, smoothnessY), p.z});
}

void FollowCamera::ZoomTo(float fov, float seconds) {
  zoomTarget_ = fov;
  zoomLeft_ = std::max(seconds, 0.0f);
  if (zoomLeft_ == 0) {
    if (auto* cam = GetComponent<Camera>()) cam->fieldOfView = fov;
  }
}

void FollowCamera::StepZoom(float dt) {
  if (zoomLeft_ <= 0) return;
  auto* cam = GetComponent<Camera>();
  // Dropping the remaining time lets zooming() turn false when there is no Camera to zoom.
  if (!cam) {
    zoomLeft_ = 0;
    return;
  }
  float step = std::min(dt, zoomLeft_);
  // Taking the step's share of the time left gives a linear zoom: from 60 to 40 over 1 s with dt
  // 0.25, the first step covers 1/4 of 20 (55), the next 1/3 of 15 (50).
  cam->fieldOfView += (zoomTarget_ - cam->fieldOfView) * (step / zoomLeft_);
  zoomLeft_ -= step;
  if (zoomLeft_ <= 0) cam->fieldOfView = zoomTarget_;
}

namespace {
EnabledList<FollowCamera>& Enabled() {
  static EnabledList<FollowCamera> list;
  return list;
}
}  // namespace

std::vector<FollowCamera*> FollowCamera::AllEnabled() { return Enabled().Live(); }
void FollowCamera::OnEnable() { Enabled().Add(this); }
void FollowCamera::OnDisable() { Enabled().Remove(this); }

void FollowCamera::AfterLateUpdate(float dt) {
  // The zoom steps here in both update modes, so a camera that follows in physics steps still
  // zooms once per call with the frame time.
  StepZoom(dt);
  if (updateMode == FollowUpdate::LateUpdate) Follow(dt);
}

void FollowCamera::AfterFixedStep(float dt) {
  if (updateMode == FollowUpdate::FixedUpdate) Follow(dt);
}

}  // namespace engine
