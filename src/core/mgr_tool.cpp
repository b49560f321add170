#include "core/mgr_tool.hpp"

#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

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
  RandomTimer t;
  t.owner = owner;
  t.action = std::move(action);
  t.min = min;
  t.max = max;
  t.next = engine::Random::Range(min, max);
  _Timers.push_back(std::move(t));
}

void MgrTool::AddRandomTimer(engine::GameObject* owner, std::function<void(float)> intervalAction, float min, float max) {
  RandomTimer t;
  t.owner = owner;
  t.intervalAction = std::move(intervalAction);
  t.min = min;
  t.max = max;
  t.next = engine::Random::Range(min, max);
  _Timers.push_back(std::move(t));
}

void MgrTool::TickTimers() {
  // Index walk: a firing action may add timers; removal keeps the walk on the timer that followed.
  for (std::size_t i = 0; i < _Timers.size();) {
    if (!_Timers[i].owner) {
      _Timers.erase(_Timers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (_Timers[i].elapsed > _Timers[i].next) {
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

void MgrTool::Clear() {
  _ShakeLists.clear();
  _Timers.clear();
  StopAllRoutines();
}

void MgrTool::DisableGestures(bool flag) { (void)flag; }
void MgrTool::EnableGestures(bool flag) { (void)flag; }

}  // namespace dino
