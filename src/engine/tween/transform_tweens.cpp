/*
 * Builds ready-made tweens for transforms, plain values, angles and paths. Each function wraps a
 * getter and setter, or a path lookup, in closures and hands them to To or Custom, which register
 * the tween and run it later. Nothing moves during the call itself, and start values are read when
 * the tween begins. Functions taking a game object return an empty Tween for null.
 */
#include "engine/tween/transform_tweens.hpp"

#include <memory>

#include "engine/object/game_object.hpp"

namespace engine::tweens {

namespace {
Transform* Of(GameObject* o) { return o ? &o->transform() : nullptr; }
}  // namespace

// The closures hold a raw Transform pointer. Passing o as the target is what guards it: the tween
// stops calling them once o no longer resolves.
Tween Move(GameObject* o, Vec3 to, float d) {
  Transform* t = Of(o);
  if (!t) return {};
  return To<Vec3>(o, [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, d);
}

Tween MoveLocal(GameObject* o, Vec3 to, float d) {
  Transform* t = Of(o);
  if (!t) return {};
  return To<Vec3>(o, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, to, d);
}

namespace {
// One axis of the position; the other axes are read at each step, so an x and a y tween may run
// side by side.
Tween MoveAxis(GameObject* o, int axis, bool local, float to, float d) {
  Transform* t = Of(o);
  if (!t) return {};
  // Reads in the same space that the setter below writes, so the untouched axes go back unchanged.
  auto read = [t, local] { return local ? t->localPosition() : t->position(); };
  return To<float>(
      o, [read, axis] { return axis == 0 ? read().x : read().y; },
      [t, read, axis, local](float v) {
        Vec3 p = read();
        (axis == 0 ? p.x : p.y) = v;
        if (local) t->SetLocalPosition(p);
        else t->SetPosition(p);
      },
      to, d);
}
}  // namespace

Tween MoveX(GameObject* o, float x, float d) { return MoveAxis(o, 0, false, x, d); }
Tween MoveY(GameObject* o, float y, float d) { return MoveAxis(o, 1, false, y, d); }
Tween MoveLocalX(GameObject* o, float x, float d) { return MoveAxis(o, 0, true, x, d); }
Tween MoveLocalY(GameObject* o, float y, float d) { return MoveAxis(o, 1, true, y, d); }

Tween Angle(Object* target, std::function<float()> get, std::function<void(float)> set, float to, float d,
            RotateMode mode) {
  struct Span {
    float from = 0, by = 0;
  };
  // Shared by the two closures: the first fills it when the tween begins, the second reads it at
  // each step.
  auto span = std::make_shared<Span>();
  return Custom(
      target, d,
      [span, get, to, mode](bool relative) {
        span->from = get();
        float end = relative ? span->from + to : to;
        // From 350 to 10 the plain difference is -340; Shortest wraps it to 20, so the setter
        // receives 350 up to 370, not folded back at 360. Full keeps -340 and turns backwards.
        // Relative turns are wrapped as well, so Shortest by 270 goes 90 the other way.
        span->by = mode == RotateMode::Shortest ? math::WrapDegrees(end - span->from) : end - span->from;
      },
      [span, set](float eased) { set(span->from + span->by * eased); });
}

Tween Rotate(GameObject* o, float degrees, float d, RotateMode mode) {
  Transform* t = Of(o);
  if (!t) return {};
  return Angle(o, [t] { return t->rotation(); }, [t](float a) { t->SetRotation(a); }, degrees, d, mode);
}

Tween RotateLocal(GameObject* o, float degrees, float d, RotateMode mode) {
  Transform* t = Of(o);
  if (!t) return {};
  return Angle(o, [t] { return t->localRotation(); }, [t](float a) { t->SetLocalRotation(a); }, degrees, d, mode);
}

Tween Scale(GameObject* o, Vec3 to, float d) {
  Transform* t = Of(o);
  if (!t) return {};
  return To<Vec3>(o, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, d);
}

Tween Scale(GameObject* o, float uniform, float d) { return Scale(o, Vec3{uniform, uniform, uniform}, d); }

// Unlike the transform tweens, a null target is accepted here: the tween is then unbound, and the
// caller must keep whatever the getter and setter touch alive until it ends.
Tween Value(Object* target, std::function<float()> get, std::function<void(float)> set, float to, float d) {
  return To<float>(target, std::move(get), std::move(set), to, d);
}
Tween Value(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float d) {
  return To<Vec2>(target, std::move(get), std::move(set), to, d);
}
Tween Value(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
  return To<Vec3>(target, std::move(get), std::move(set), to, d);
}
Tween Value(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
  return To<Color>(target, std::move(get), std::move(set), to, d);
}

// The begin closure is empty because the points are absolute: the current position is not read,
// and SetRelative has no effect. An empty list gives an empty Tween.
Tween PathTo(Object* target, std::function<void(Vec3, float)> set, std::vector<Vec3> points, float d,
             PathOptions options) {
  if (points.empty()) return {};
  auto path = std::make_shared<CatmullRomPath>(std::move(points), options.resolution);
  auto heading = std::make_shared<float>(0.0f);
  // A direction needs two points; with fewer, heading keeps its initial 0.
  bool orient = options.orient && path->points().size() > 1;
  return Custom(
      target, d, [](bool) {},
      [path, set, orient, heading](float eased) {
        // Both lookups clamp the fraction, so an overshooting ease such as OutBack stops at the
        // last point instead of passing it.
        if (orient) *heading = path->AngleAt(eased);
        set(path->PointAt(eased), *heading);
      });
}

// PathTo computes the position and heading; this setter writes them in world space and leaves the
// rotation alone when orient is off.
Tween Path(GameObject* o, std::vector<Vec3> points, float d, PathOptions options) {
  Transform* t = Of(o);
  if (!t) return {};
  bool orient = options.orient;
  auto tween = PathTo(
      o,
      [t, orient](Vec3 p, float heading) {
        t->SetPosition(p);
        if (orient) t->SetRotation(heading);
      },
      std::move(points), d, options);
  return tween;
}

}  // namespace engine::tweens
