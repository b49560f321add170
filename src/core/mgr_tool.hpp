#pragma once
#include <functional>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// Small timed jobs for every subsystem: delayed calls, end-of-frame calls, random timers, button
/// press effects and gesture switches. Its routines run on the persistent manager, so they outlive
/// the object that asked, and all end together at Clear (before every scene load).
class MgrTool : public engine::Component {
public:
  using Action = std::function<void()>;

  struct RandomTimer {
    engine::Handle<engine::GameObject> owner;
    Action action;
    std::function<void(float)> intervalAction;
    float elapsed = 0;
    float next = 0;
    float min = 0, max = 0;
  };

  /// Runs action after delay seconds (real time when realTime); 0 waits one frame.
  void DelayCall(float delay, Action action, bool realTime = false);
  /// The same, skipped when guard has been destroyed by then.
  void DelayCall(float delay, const engine::Object* guard, Action action, bool realTime = false);
  engine::Routine DelayRoutine(float delay, Action action, bool realTime);
  void CallAtFrameEnd(Action action);

  void AddRandomTimer(engine::GameObject* owner, Action action, float min, float max);
  void AddRandomTimer(engine::GameObject* owner, std::function<void(float)> intervalAction, float min, float max);
  void TickTimers();

  /// Scales out to factor × its scale over duration and, 0.1 s later, back.
  void PressScale(engine::GameObject* object, float duration, float factor);
  /// The button punches: after delay, a few scale steps around the object's scale. A press on the
  /// last-punched object within 0.5 s of game time, or on one still punching, is ignored.
  void PunchScaleStrong(engine::GameObject* object, float delay = 0, bool realTime = false);
  void PunchScale(engine::GameObject* object, float delay = 0, bool realTime = false);
  void PunchScaleSoft(engine::GameObject* object, float delay = 0, bool realTime = false);
  void PunchScaleLight(engine::GameObject* object, float delay = 0, bool realTime = false);
  /// A squash-and-stretch wobble from scale 1.
  void SquashStretch(engine::GameObject* object, bool realTime = false);
  /// After delay: puts flyer under parent (world place kept), flies it to the parent's origin while
  /// hopper hops by height, then calls onArrived.
  void FlyTo(engine::Transform* parent, engine::GameObject* flyer, engine::GameObject* hopper, float height,
             float duration, float delay, Action onArrived, bool realTime = false);
  // The menus' names for the same effects.
  void PunchButton(engine::GameObject* o, float delay = 0, bool realTime = false) { PunchScale(o, delay, realTime); }
  void WobbleButton(engine::GameObject* o, float delay = 0, bool realTime = false) { PunchScaleStrong(o, delay, realTime); }
  void PulseScale(engine::GameObject* o, float duration, float factor) { PressScale(o, duration, factor); }

  /// An int in [min, max) other than excluded.
  int RandomExcept(int min, int max, int excluded);

  /// Stops every routine on the manager and empties the timers and the shake list.
  void Clear();

  void DisableGestures(bool flag);
  void EnableGestures(bool flag);

  void Update() override { TickTimers(); }

  const std::vector<RandomTimer>& timers() const { return _Timers; }

  std::vector<RandomTimer> _Timers;
  std::vector<engine::Handle<engine::GameObject>> _ShakeLists;
  engine::Handle<engine::GameObject> _LastShakeObject;
  float _LastShakeTime = 0;

private:
  struct Step {
    float factor;
    float seconds;
  };
  engine::Routine FrameEndRoutine(Action action);
  void AddTimer(engine::GameObject* owner, Action action, std::function<void(float)> intervalAction, float min,
                float max);
  void Punch(engine::GameObject* object, float delay, bool realTime, std::vector<Step> steps);
  engine::Routine PunchScaleRoutine(engine::Handle<engine::GameObject> target, float delay, bool realTime,
                                    std::vector<Step> steps);
  engine::Routine SquashRoutine(engine::Handle<engine::GameObject> target, bool realTime);
  engine::Routine FlyToRoutine(engine::Handle<engine::GameObject> parent, engine::Handle<engine::GameObject> flyer,
                               engine::Handle<engine::GameObject> hopper, float height, float duration, float delay,
                               Action onArrived, bool realTime);
  static engine::Routine Wait(float seconds, bool realTime);
};

}  // namespace dino
