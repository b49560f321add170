#pragma once
#include <functional>
#include <memory>

#include "engine/object/math.hpp"
#include "engine/object/object.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// Which clock advances a tween, and at which point of the frame.
enum class TweenClock {
  Frame,  ///< game time, after the routines
  Late,   ///< game time, after LateUpdate
  Fixed,  ///< the fixed step, after its routines (for rigid bodies)
  Real,   ///< unscaled time, after the routines: runs while the time scale is 0
};

enum class LoopType { Restart, Yoyo };

namespace tween_detail {
struct State;
}

/// Names one tween; copies name the same tween. A default Tween names none, and every operation on
/// it, or on a tween that has been killed, does nothing. Set a tween up right after creating it: it
/// starts on the next tick of its clock.
class Tween {
public:
  Tween() = default;
  explicit Tween(std::shared_ptr<tween_detail::State> state) : s_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  /// Seconds of the tween's clock before it begins; its start value is read when the delay is over.
  Tween& SetDelay(float seconds);
  /// Total passes; -1 loops for ever. Yoyo runs every second pass backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetClock(TweenClock clock);
  /// The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// With auto-kill off a finished tween stays, complete, and can be restarted.
  Tween& SetAutoKill(bool autoKill);
  /// After each change of the value.
  Tween& OnUpdate(std::function<void()> callback);
  /// Once, when the last pass ends (or on Kill with complete).
  Tween& OnComplete(std::function<void()> callback);

  /// Stops the tween; with complete it first jumps to its end value and calls on-complete.
  void Kill(bool complete = false);
  /// Jumps to the end value and calls on-complete (then dies unless auto-kill is off).
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  /// Back to the start value and the delay, playing.
  void Restart();

  /// Not killed (a finished tween with auto-kill off is still active).
  bool IsActive() const;
  /// Active, not paused and not finished.
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration() const;
  /// Seconds of its clock since it began, the delay included.
  float Elapsed() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& other) const { return s_ == other.s_; }

  /// What a routine waits on with `co_await tween`. It resumes the moment the tween completes, right
  /// after its on-complete and at its clock's point of the frame, so the lines after the await run
  /// exactly where an on-complete callback would. A tween killed without completing, or whose target
  /// died, resumes it at the next routine pass instead, with IsComplete() false (a routine whose owner
  /// is gone by then just ends). An empty or already ended tween does not wait.
  std::shared_ptr<AsyncOperation> WaitForCompletion() const;

private:
  std::shared_ptr<tween_detail::State> s_;
};

namespace tweens {

/// The generic tween: `begin(relative)` runs once when the delay is over (read the start value there),
/// `apply(eased)` then sets the value for an eased fraction (0 start, 1 end; may overshoot). Both run
/// only while target is alive: once it is destroyed the tween ends quietly, without on-complete. A
/// null target binds to nothing and never ends that way.
Tween Custom(Object* target, float duration, std::function<void(bool relative)> begin,
             std::function<void(float eased)> apply);

namespace detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline float Sum(float a, float b) { return a + b; }
inline Vec2 Sum(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Sum(Vec3 a, Vec3 b) { return a + b; }
inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace detail

/// Drives a value (float, Vec2, Vec3 or Color) from its reading at the start to end, through a
/// getter and a setter bound to target (see Custom). Wrappers for a module's own values are one line
/// over this.
template <class V>
Tween To(Object* target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  struct Span {
    V from{}, to{};
  };
  auto span = std::make_shared<Span>();
  return Custom(
      target, duration,
      [span, get, end](bool relative) {
        span->from = get();
        span->to = relative ? detail::Sum(span->from, end) : end;
      },
      [span, set](float eased) { set(detail::Mix(span->from, span->to, eased)); });
}

/// Kills every tween bound to target; with complete each first jumps to its end. Returns how many.
int Kill(const Object* target, bool complete = false);
/// Kills every tween.
int KillAll(bool complete = false);
/// Active tweens bound to target (all active tweens for nullptr).
int Count(const Object* target = nullptr);
bool IsTweening(const Object* target);

}  // namespace tweens

/// Advances the tweens of each clock; the engine's tween system calls it. Engine-internal.
class TweenManager {
public:
  static void Tick(TweenClock clock, float dt);
  /// Drops every tween without completing it (engine shutdown, tests).
  static void Clear();
};

}  // namespace engine
