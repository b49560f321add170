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
  engine::Routine FrameEndRoutine(Action action);
};

}  // namespace dino
