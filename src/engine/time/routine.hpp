#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/object.hpp"

namespace engine {

class Component;

/// Something that finishes over several frames (scene load, asset request, HTTP); a routine can wait
/// for it with co_await.
class AsyncOperation {
public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

// Waits. Seconds(0) resumes on the next frame.
struct Seconds { double seconds; };      ///< game time: stops while the time scale is 0
struct RealSeconds { double seconds; };  ///< real time
struct NextFrame {};
struct FixedStep {};                     ///< after the next fixed step's physics
struct EndOfFrame {};                    ///< after rendering
struct Until { std::function<bool()> condition; };  ///< checked once a frame

/// Names a started routine; reads as not running once it has ended or been stopped.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  bool IsRunning() const;
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return IsRunning(); }

private:
  std::uint64_t id_ = 0;
};

/// Something a routine can wait for by itself (`co_await tween`): it hands out the operation that
/// finishes with it.
template <class T>
concept AwaitableInRoutine = requires(const T& t) {
  { t.WaitForCompletion() } -> std::convertible_to<std::shared_ptr<AsyncOperation>>;
};

/// A C++20 coroutine that waits and resumes over frames. Member functions return Routine and are run
/// with Component::StartRoutine; inside, `co_await` any wait, another Routine (run inline, to its end),
/// a RoutineHandle (until that routine ends), an AsyncOperation, or anything AwaitableInRoutine (a
/// tween; see Tween::WaitForCompletion for when it resumes).
class Routine {
public:
  enum class WaitKind { None, Frame, GameTime, RealTime, Fixed, EndFrame, Condition, Handle, Async };
  struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t frame = 0;
    std::uint64_t routineId = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
  };

  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;   // the nested routine this one awaits; owned
    std::coroutine_handle<promise_type> parent;  // set while this one is nested
    ~promise_type();
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      promise_type* promise;
      Wait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(wait); }
      void await_resume() const noexcept {}
    };
    /// Does not wait at all when the operation has already finished.
    struct OperationAwaiter {
      promise_type* promise;
      std::shared_ptr<AsyncOperation> operation;
      bool await_ready() const noexcept { return !operation || operation->isDone(); }
      void await_suspend(std::coroutine_handle<>);
      void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      bool await_ready() const noexcept { return !child || child.done(); }
      bool await_suspend(std::coroutine_handle<promise_type> self);
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(FixedStep);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(Until u);
    WaitAwaiter await_transform(RoutineHandle h);
    WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> op);
    template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
    WaitAwaiter await_transform(std::shared_ptr<Op> op) {
      return await_transform(std::static_pointer_cast<AsyncOperation>(std::move(op)));
    }
    template <AwaitableInRoutine T> OperationAwaiter await_transform(const T& awaitable) {
      return {this, awaitable.WaitForCompletion()};
    }
    ChildAwaiter await_transform(Routine&& routine) { return ChildAwaiter{routine.Release()}; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.Release()) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.Release();
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

private:
  Handle handle_;
};

/// Runs every started routine at the points of the frame its wait names. Engine-internal: game code
/// uses Component::StartRoutine and friends.
class Routines {
public:
  enum class Phase { Update, Fixed, EndOfFrame };

  static RoutineHandle Start(ObjectId owner, Routine routine);
  static void Stop(std::uint64_t id);
  static void StopAll(ObjectId owner);
  static bool IsRunning(std::uint64_t id);
  /// Resumes at once every routine that waits for operation, wherever in the frame this is called
  /// (routines whose owner is gone end instead). For operations that know the exact moment they
  /// finish; the others are looked at in each frame's routine pass.
  static void Wake(const AsyncOperation* operation);
  static void Tick(Phase phase);
  /// Ends every routine (engine shutdown, tests).
  static void Clear();
  static std::size_t Count();
};

}  // namespace engine
