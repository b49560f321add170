/*
 * Runs delayed calls, random-interval timers, gesture switches and small scale or move effects.
 * Delays and effects are coroutines of this component that keep objects by handle or id and test
 * them again after a wait, since they may be destroyed meanwhile. Effects with a realTime flag use
 * it for both waits and tweens. The timers advance only through TickTimers, and Clear drops timers
 * and pending routines together, so their actions do not run.
 */
#include "core/mgr_tool.hpp"

#include "engine/input/gesture_detectors.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

engine::Routine MgrTool::DelayRoutine(float delay, Action action, bool realTime) {
  if (realTime)
    co_await engine::RealSeconds{delay};
  else
    co_await engine::Seconds{delay};
  if (action) action();
}

void MgrTool::DelayCall(float delay, Action action, bool realTime) {
  StartRoutine(DelayRoutine(delay, std::move(action), realTime));
}

// Keeps the guard's id, not its pointer, so a destroyed guard is looked up and never followed. A
// null guard means no check: the action runs regardless.
void MgrTool::DelayCall(float delay, const engine::Object* guard, Action action, bool realTime) {
  engine::ObjectId id = guard ? guard->id() : engine::ObjectId{};
  DelayCall(
      delay,
      [id, action = std::move(action)] {
        if (!id.IsNull() && engine::Object::Resolve(id) == nullptr) return;  // the asker is gone
        if (action) action();
      },
      realTime);
}

engine::Routine MgrTool::FrameEndRoutine(Action action) {
  co_await engine::EndOfFrame{};
  if (action) action();
}

void MgrTool::CallAtFrameEnd(Action action) { StartRoutine(FrameEndRoutine(std::move(action))); }

void MgrTool::AddRandomTimer(engine::GameObject* owner, Action action, float min, float max) {
  AddTimer(owner, std::move(action), nullptr, min, max);
}

void MgrTool::AddRandomTimer(engine::GameObject* owner, std::function<void(float)> intervalAction, float min, float max) {
  AddTimer(owner, nullptr, std::move(intervalAction), min, max);
}

void MgrTool::AddTimer(engine::GameObject* owner, Action action, std::function<void(float)> intervalAction, float min,
                       float max) {
  RandomTimer t;
  t.owner = owner;
  t.action = std::move(action);
  t.intervalAction = std::move(intervalAction);
  t.min = min;
  t.max = max;
  t.next = engine::Random::Range(min, max);
  _Timers.push_back(std::move(t));
}

void MgrTool::TickTimers() {
  // Index walk: a firing action may add timers; removal keeps the walk on the timer that followed.
  for (std::size_t i = 0; i < _Timers.size();) {
    // A timer added with a null owner is erased here on the next tick without firing.
    if (!_Timers[i].owner) {
      _Timers.erase(_Timers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // The test comes before the adding, so a timer fires one tick after passing its limit: from 0,
    // with next 1.0 and ticks of 0.4, it reaches 1.2 on the third tick and fires on the fourth.
    // intervalAction then gets the drawn 1.0, not 1.2.
    if (_Timers[i].elapsed > _Timers[i].next) {
      // Copies are taken and the timer is reset before firing, because an action that adds timers
      // or calls Clear can invalidate _Timers[i].
      Action action = _Timers[i].action;
      auto interval = _Timers[i].intervalAction;
      float ran = _Timers[i].next;
      _Timers[i].next = engine::Random::Range(_Timers[i].min, _Timers[i].max);
      _Timers[i].elapsed = 0;
      if (action) action();
      if (interval) interval(ran);
    } else {
      _Timers[i].elapsed += engine::Time::unscaledDelta;
    }
    ++i;
  }
}

int MgrTool::RandomExcept(int min, int max, int excluded) {
  // The range excludes max. (4, 5, 4) holds just the excluded value and returns 4, an empty range
  // returns min, and (0, 3, 1) goes on to draw 0 or 2. Two or more values leave at least one to
  // accept, so the loop below can end.
  if (max - min <= 1 && (max <= min || min == excluded)) {
    // Nothing else to draw: drawing until it differs would never end.
    engine::Log::Warning("RandomExcept: the range [" + std::to_string(min) + ", " + std::to_string(max) +
                         ") holds no value other than " + std::to_string(excluded));
    return max <= min ? min : excluded;
  }
  for (;;) {
    int v = engine::Random::Range(min, max);
    if (v != excluded) return v;
  }
}

// Stopping a punch routine skips the line that takes its object off _ShakeLists. The list must
// therefore be emptied here too, or Punch would refuse that object from then on.
void MgrTool::Clear() {
  _ShakeLists.clear();
  _Timers.clear();
  StopAllRoutines();
}

void MgrTool::DisableGestures(bool flag) {
  // False does nothing; it does not switch gestures back on.
  if (!flag) return;
  if (auto* gestures = engine::FindObjectOfType<engine::GestureInput>(); gestures && gestures->enabled())
    gestures->SetEnabled(false);
}

void MgrTool::EnableGestures(bool flag) {
  if (!flag) return;
  if (auto* gestures = engine::FindObjectOfType<engine::GestureInput>(true); gestures && !gestures->enabled())
    gestures->SetEnabled(true);
}

engine::Routine MgrTool::Wait(float seconds, bool realTime) {
  if (realTime)
    co_await engine::RealSeconds{seconds};
  else
    co_await engine::Seconds{seconds};
}

namespace {
engine::Tween ScaleOn(engine::GameObject* o, engine::Vec3 to, float seconds, bool realTime) {
  auto t = engine::tweens::Scale(o, to, seconds);
  // The tween must run on the same clock as the Wait that paces it, or steps would overlap or
  // leave gaps when game time is slowed.
  if (realTime) t.SetClock(engine::TweenClock::Real);
  return t;
}
}  // namespace

void MgrTool::PressScale(engine::GameObject* object, float duration, float factor) {
  if (!object) return;
  engine::tweens::Kill(object);
  engine::Vec3 s = object->transform().localScale();
  engine::tweens::Scale(object, s * factor, duration);
  engine::Handle<engine::GameObject> target(object);
  // The way back starts 0.1 seconds after the press, whatever the duration. With scale 1 and
  // factor 0.9 the object heads for 0.9, then returns to 1.
  DelayCall(0.1f, [target, s, duration] {
    if (auto* o = target.get()) engine::tweens::Scale(o, s, duration);
  });
}

void MgrTool::Punch(engine::GameObject* object, float delay, bool realTime, std::vector<Step> steps) {
  if (!object) return;
  // Two gates keep punches from overlapping: 0.5 seconds since the last shake of this object, and
  // the list of punches still running. A second punch would take a half-scaled size as its base
  // and leave the object at it.
  if (_LastShakeObject.get() == object && engine::Time::time - _LastShakeTime < 0.5) return;
  for (auto& h : _ShakeLists)
    if (h.get() == object) return;
  _ShakeLists.emplace_back(object);
  StartRoutine(PunchScaleRoutine(engine::Handle<engine::GameObject>(object), delay, realTime, std::move(steps)));
}

engine::Routine MgrTool::PunchScaleRoutine(engine::Handle<engine::GameObject> target, float delay, bool realTime,
                                           std::vector<Step> steps) {
  _LastShakeObject = target;
  _LastShakeTime = static_cast<float>(engine::Time::time);
  co_await Wait(delay, realTime);
  if (target) {
    // Each factor applies to this starting scale, not to the previous step: from 2, the factors
    // 1.1, 0.9, 1.05, 1.0 give 2.2, 1.8, 2.1, 2. A step list must end in 1.0 to restore the size.
    engine::Vec3 s = target->transform().localScale();
    for (const Step& step : steps) {
      // Breaks out instead of returning, so that the list is still tidied below.
      if (!target) break;
      ScaleOn(target.get(), s * step.factor, step.seconds, realTime);
      co_await Wait(step.seconds, realTime);
    }
  }
  std::erase_if(_ShakeLists, [&](auto& h) { return h == target || !h; });
}

void MgrTool::PunchScaleStrong(engine::GameObject* o, float delay, bool realTime) {
  Punch(o, delay, realTime, {{1.3f, 0.1f}, {0.9f, 0.09f}, {1.2f, 0.08f}, {1.0f, 0.07f}, {1.05f, 0.06f}, {1.0f, 0.05f}});
}
void MgrTool::PunchScale(engine::GameObject* o, float delay, bool realTime) {
  Punch(o, delay, realTime, {{1.1f, 0.1f}, {0.9f, 0.09f}, {1.05f, 0.08f}, {1.0f, 0.07f}});
}
void MgrTool::PunchScaleSoft(engine::GameObject* o, float delay, bool realTime) {
  Punch(o, delay, realTime, {{1.1f, 0.1f}, {1.0f, 0.1f}});
}
void MgrTool::PunchScaleLight(engine::GameObject* o, float delay, bool realTime) {
  Punch(o, delay, realTime, {{1.05f, 0.1f}, {1.0f, 0.1f}});
}

// Starts from and ends at scale 1, so a custom scale is not kept. The stamps make Punch refuse
// this object for 0.5 seconds, longer than the 0.45 the squash steps add up to.
void MgrTool::SquashStretch(engine::GameObject* object, bool realTime) {
  if (!object) return;
  _LastShakeObject = object;
  _LastShakeTime = static_cast<float>(engine::Time::time);
  object->transform().SetLocalScale({1, 1, 1});
  StartRoutine(SquashRoutine(engine::Handle<engine::GameObject>(object), realTime));
}

engine::Routine MgrTool::SquashRoutine(engine::Handle<engine::GameObject> target, bool realTime) {
  struct Squash {
    float x, y, seconds;
  };
  static constexpr Squash kSteps[] = {{1.12f, 0.88f, 0.1f}, {0.88f, 1.12f, 0.09f}, {1.07f, 0.93f, 0.08f},
                                      {0.93f, 1.07f, 0.07f}, {1.03f, 0.97f, 0.06f}, {1, 1, 0.05f}};
  for (const Squash& step : kSteps) {
    if (!target) co_return;
    // z stays 1: a flat z scale would make the object vanish from depth-sorted drawing.
    ScaleOn(target.get(), {step.x, step.y, 1}, step.seconds, realTime);
    co_await Wait(step.seconds, realTime);
  }
}

void MgrTool::FlyTo(engine::Transform* parent, engine::GameObject* flyer, engine::GameObject* hopper, float height,
                    float duration, float delay, Action onArrived, bool realTime) {
  // A null parent becomes an empty handle, and the flyer then stays where it is.
  StartRoutine(FlyToRoutine(engine::Handle<engine::GameObject>(parent ? &parent->gameObject() : nullptr),
                            engine::Handle<engine::GameObject>(flyer), engine::Handle<engine::GameObject>(hopper), height,
                            duration, delay, std::move(onArrived), realTime));
}

engine::Routine MgrTool::FlyToRoutine(engine::Handle<engine::GameObject> parent, engine::Handle<engine::GameObject> flyer,
                                      engine::Handle<engine::GameObject> hopper, float height, float duration, float delay,
                                      Action onArrived, bool realTime) {
  co_await Wait(delay, realTime);
  if (flyer && parent) {
    flyer->SetParent(parent.get(), true);
    // Local zero is the parent's own origin, so the flyer lands there even if the parent moves
    // during the flight.
    auto t = engine::tweens::MoveLocal(flyer.get(), {0, 0, 0}, duration);
    if (realTime) t.SetClock(engine::TweenClock::Real);
  }
  auto hop = [&](float dy, engine::Ease ease) {
    if (!hopper) return;
    // Up follows the hopper's own rotation. The position is read anew for each half, so a height
    // of 2 moves it by 2 and then back by 2 from where it is.
    engine::Vec2 up = hopper->transform().up() * dy;
    auto t = engine::tweens::Move(hopper.get(), hopper->transform().position() + engine::Vec3(up), duration / 2).SetEase(ease);
    if (realTime) t.SetClock(engine::TweenClock::Real);
  };
  hop(height, engine::Ease::OutQuad);
  co_await Wait(duration / 2, realTime);
  hop(-height, engine::Ease::InCubic);
  co_await Wait(duration / 2, realTime);
  // Runs after delay plus duration, even if the flyer or the hopper was destroyed on the way.
  if (onArrived) onArrived();
}

}  // namespace dino
