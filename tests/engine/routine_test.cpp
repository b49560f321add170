/*
 * Tests when a routine resumes after each kind of wait, and what ends it early. Small coroutines
 * wait on one thing and then mark their Waiter or change a variable of the test; the test starts
 * them, steps the engine with Frames and checks the result. The coroutines hold references to
 * those variables and to the Waiter, so both must outlive any resume.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

/// Runs a routine given as a factory and records the frame at which it resumed.
class Waiter : public Component {
public:
  std::function<Routine(Waiter&)> body;
  // One entry per Mark; empty means the routine hasn't got past its wait, which the frame loop
  // below uses as its stop condition.
  std::vector<std::uint64_t> resumedAt;
  bool inFixed = false;
  void Mark() {
    resumedAt.push_back(Time::frameCount);
    inFixed = Time::inFixedStep;
  }
};


class RoutineTest : public testing_support::EngineTest {
protected:
  // Each call makes a new object, so two Waiters in one test never share one.
  Waiter* MakeWaiter() { return GameObject::Create("w")->AddComponent<Waiter>(); }
};

struct WaitCase {
  const char* name;
  float timeScale;
  // A factory, because the Waiter it needs is created only when the case runs.
  std::function<Routine(Waiter&)> routine;
  std::uint64_t expectedFrame;  // 0: never within 200 frames
};

Routine AfterSeconds(Waiter& w, double s) { co_await Seconds{s}; w.Mark(); }
Routine AfterReal(Waiter& w, double s) { co_await RealSeconds{s}; w.Mark(); }
Routine AfterNextFrame(Waiter& w) { co_await NextFrame{}; w.Mark(); }
Routine AfterFixed(Waiter& w) { co_await FixedStep{}; w.Mark(); }
Routine AfterEndOfFrame(Waiter& w) { co_await EndOfFrame{}; w.Mark(); }
Routine AfterFrameCount(Waiter& w, std::uint64_t frame) {
  // The lambda copies frame, so the condition doesn't depend on the parameter's lifetime.
  co_await Until{[frame] { return Time::frameCount >= frame; }};
  w.Mark();
}

TEST_F(RoutineTest, WaitsResumeAtTheExpectedFrame) {
  // A frame is 1/60 s of real time. One game second therefore takes 60 frames at scale 1, and 120
  // at scale 0.5, where each frame adds only 1/120 s.
  const WaitCase cases[] = {
      {"seconds 0 is the next frame", 1, [](Waiter& w) { return AfterSeconds(w, 0); }, 1},
      {"next frame", 1, [](Waiter& w) { return AfterNextFrame(w); }, 1},
      {"one second of game time", 1, [](Waiter& w) { return AfterSeconds(w, 1); }, 60},
      {"half speed doubles it", 0.5f, [](Waiter& w) { return AfterSeconds(w, 1); }, 120},
      {"time scale 0 stops game time", 0, [](Waiter& w) { return AfterSeconds(w, 1); }, 0},
      {"real time runs at time scale 0", 0, [](Waiter& w) { return AfterReal(w, 1); }, 60},
      {"until a condition", 1, [](Waiter& w) { return AfterFrameCount(w, 5); }, 5},
      {"end of the same frame", 1, [](Waiter& w) { return AfterEndOfFrame(w); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng().scenes().ResetActiveScene();
    // Expected frames are absolute counts, so each case needs the clock started over. The scale is
    // set after this and before the routine starts.
    Time::Reset();
    Time::timeScale = c.timeScale;
    Waiter* w = MakeWaiter();
    w->StartRoutine(c.routine(*w));
    // Stops at the first Mark; 200 leaves room beyond the longest finite wait, 120 frames.
    for (int f = 0; f < 200 && w->resumedAt.empty(); ++f) Frames(1);
    if (c.expectedFrame == 0) {
      EXPECT_TRUE(w->resumedAt.empty());
    } else {
      ASSERT_EQ(w->resumedAt.size(), 1u);
      EXPECT_EQ(w->resumedAt[0], c.expectedFrame);
    }
  }
}

TEST_F(RoutineTest, FixedStepWaitResumesInsideTheFixedStep) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(AfterFixed(*w));
  Frames(1);
  EXPECT_TRUE(w->resumedAt.empty());  // 1/60 s: no fixed step yet
  // Two frames add up to 1/30 s, enough for the first fixed step.
  Frames(1);
  ASSERT_EQ(w->resumedAt.size(), 1u);
  // Mark copied the flag at the moment of resuming, so this tells where in the frame the routine
  // ran.
  EXPECT_TRUE(w->inFixed);
}

Routine Steps(std::vector<std::string>& out) {
  out.push_back("a");
  co_await NextFrame{};
  out.push_back("b");
}
Routine Outer(std::vector<std::string>& out) {
  out.push_back("outer-start");
  co_await Steps(out);  // runs inline, to its end
  out.push_back("outer-end");
}

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWaitAndNestedRoutinesRunInline) {
  Waiter* w = MakeWaiter();
  std::vector<std::string> out;
  RoutineHandle h = w->StartRoutine(Outer(out));
  EXPECT_EQ(out, (std::vector<std::string>{"outer-start", "a"}));
  EXPECT_TRUE(h.IsRunning());
  // One frame is enough for both: the inner routine resumes and ends, and the outer one goes on in
  // the same frame.
  Frames(1);
  EXPECT_EQ(out, (std::vector<std::string>{"outer-start", "a", "b", "outer-end"}));
  EXPECT_FALSE(h.IsRunning());
}

Routine Forever(int& ticks) {
  for (;;) {
    // Counted before the wait, so the start itself gives 1 and three frames bring it to 4.
    ++ticks;
    co_await NextFrame{};
  }
}
Routine WaitFor(RoutineHandle other, bool& done) {
  co_await other;
  done = true;
}

TEST_F(RoutineTest, RoutineEndsWithItsComponentAndWithItsDeactivatedObject) {
  Waiter* w = MakeWaiter();
  int ticks = 0;
  RoutineHandle h = w->StartRoutine(Forever(ticks));
  Frames(3);
  EXPECT_EQ(ticks, 4);
  // Deactivation ends the routine at once, with no frame in between.
  w->gameObject().SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  w->gameObject().SetActive(true);  // a stopped routine stays stopped
  Frames(3);
  EXPECT_EQ(ticks, 4);

  int ticks2 = 0;
  RoutineHandle h2 = w->StartRoutine(Forever(ticks2));
  Destroy(w);
  Frames(1);
  EXPECT_FALSE(h2.IsRunning());

  Waiter* inactive = MakeWaiter();
  inactive->gameObject().SetActive(false);
  int ticks3 = 0;
  EXPECT_FALSE(inactive->StartRoutine(Forever(ticks3)).IsRunning());
  // Still 0: the body didn't even run to its first wait, as it does on an active object.
  EXPECT_EQ(ticks3, 0);
  EXPECT_TRUE(log_->Contains("is inactive"));
}

TEST_F(RoutineTest, StopRoutineAndStopAllActPerComponent) {
  Waiter* a = MakeWaiter();
  Waiter* b = MakeWaiter();
  int ta = 0, tb = 0, tc = 0;
  RoutineHandle ha = a->StartRoutine(Forever(ta));
  RoutineHandle hc = a->StartRoutine(Forever(tc));
  RoutineHandle hb = b->StartRoutine(Forever(tb));
  bool waited = false;
  // Runs on b, so stopping a's routines can't end the waiting routine itself. Its wait must end
  // when ha is stopped, though ha never finishes by itself.
  b->StartRoutine(WaitFor(ha, waited));
  a->StopRoutine(ha);
  Frames(1);
  EXPECT_TRUE(waited);
  EXPECT_TRUE(hc.IsRunning());
  // hc survived the stop of ha alone; this ends it, and leaves b's routine running.
  a->StopAllRoutines();
  EXPECT_FALSE(hc.IsRunning());
  EXPECT_TRUE(hb.IsRunning());
}

Routine StopsItself(Waiter& w, int& after) {
  co_await NextFrame{};
  w.StopAllRoutines();
  co_await NextFrame{};
  // Reached only if the wait after the stop resumes, so after must stay 0.
  ++after;
}

TEST_F(RoutineTest, ARoutineThatStopsItselfDoesNotResume) {
  Waiter* w = MakeWaiter();
  int after = 0;
  RoutineHandle h = w->StartRoutine(StopsItself(*w, after));
  // The first frame reaches the stop; the second is where the later wait would have resumed.
  Frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(h.IsRunning());
}

class Op : public AsyncOperation {
public:
  bool done = false;
  bool isDone() const override { return done; }
};
// Takes the pointer by value, so the coroutine shares ownership of the operation while it waits.
Routine AwaitOp(std::shared_ptr<Op> op, Waiter& w) {
  co_await op;
  w.Mark();
}

TEST_F(RoutineTest, AsyncOperationWaitEndsWhenTheOperationIsDone) {
  Waiter* w = MakeWaiter();
  auto op = std::make_shared<Op>();
  w->StartRoutine(AwaitOp(op, *w));
  Frames(5);
  EXPECT_TRUE(w->resumedAt.empty());
  // The test plays the part of the finished work; the routine notices within the next frame.
  op->done = true;
  Frames(1);
  EXPECT_EQ(w->resumedAt.size(), 1u);
}

}  // namespace
