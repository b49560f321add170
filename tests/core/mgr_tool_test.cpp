/*
 * Exercises the tool manager's delayed calls, random timers and random numbers, and then its
 * button press effects. Tests schedule work, run a known number of frames at 60 per second and
 * compare what has happened by then. The time scale is changed to tell game time from real time,
 * and Clear is checked for the work it drops. PressEffectTest builds on MgrToolTest and reads the
 * manager's list of punching objects.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_tool.hpp"

#include <algorithm>
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class MgrToolTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    tool = App::GetTool();
    Log::SetEnabled(true);
  }
  MgrTool* tool = nullptr;
};

TEST_F(MgrToolTest, DelayCallCountsGameOrRealTime) {
  struct Case {
    const char* name;
    float delay;
    bool realTime;
    float timeScale;
    int expectedFrame;  // -1: not within 200 frames
  };
  const Case cases[] = {
      {"delay 0 runs next frame", 0, false, 1, 1},
      {"one second of game time", 1, false, 1, 60},
      {"game time stands still at scale 0", 1, false, 0, -1},
      {"real time runs on at scale 0", 1, true, 0, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time::timeScale = c.timeScale;
    int ranAt = -1;
    int frame = 0;
    tool->DelayCall(c.delay, [&] { ranAt = frame; }, c.realTime);
    EXPECT_EQ(ranAt, -1);  // never during the call
    // The callback stores the current value of frame, which the loop has already raised before
    // running that frame. A delay of 1 s therefore reports 60, and -1 stays when nothing ran.
    for (frame = 1; frame <= 200 && ranAt < 0; ++frame) Frames(1);
    EXPECT_EQ(ranAt, c.expectedFrame);
    // The case that never fires still has its call pending. That call refers to this turn's frame
    // and ranAt, so it must be dropped before they end and before time runs again.
    tool->Clear();
    Time::timeScale = 1;
  }
}

TEST_F(MgrToolTest, GuardedDelayCallSkipsADestroyedAsker) {
  GameObject* asker = GameObject::Create("asker");
  bool ran = false;
  tool->DelayCall(0.5f, asker, [&] { ran = true; });
  // The asker goes well before the 0.5 s are over, and 60 frames then run past the moment of the
  // call.
  Destroy(asker);
  Frames(60);
  EXPECT_FALSE(ran);
}

TEST_F(MgrToolTest, ClearDropsPendingCallsAndTimers) {
  bool ran = false;
  tool->DelayCall(0.1f, [&] { ran = true; });
  tool->CallAtFrameEnd([&] { ran = true; });
  tool->AddRandomTimer(GameObject::Create("o"), [&] { ran = true; }, 0.01f, 0.01f);
  // Thirty frames are 0.5 s, longer than either delay above, so each of the three would have set
  // ran if Clear had missed it.
  tool->Clear();
  Frames(30);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(tool->timers().empty());
}

TEST_F(MgrToolTest, RandomTimerFiresPastItsIntervalAndSkipsTheFiringFrame) {
  GameObject* owner = GameObject::Create("owner");
  std::vector<std::uint64_t> fired;
  std::vector<float> intervals;
  // Equal bounds of 1 and 1 make the random interval fixed. The callable may take no argument or
  // receive the interval that was drawn.
  tool->AddRandomTimer(owner, [&] { fired.push_back(Time::frameCount); }, 1, 1);
  tool->AddRandomTimer(owner, [&](float ran) { intervals.push_back(ran); }, 1, 1);
  Frames(130);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_GE(fired[0], 61u);  // strictly more than 1 s accumulated
  EXPECT_LE(fired[0], 62u);
  // If the first firing is at frame 61, the second is at 122. Both fit into the 130 frames, and a
  // third at 183 does not.
  EXPECT_EQ(fired[1] - fired[0], fired[0]);  // the firing frame adds nothing: the same count again
  EXPECT_EQ(intervals, (std::vector<float>{1, 1}));

  GameObject* gone = GameObject::Create("gone");
  int after = 0;
  tool->Clear();
  // The timer whose owner is destroyed stands first in the list, so dropping it must not make the
  // walk miss its neighbour.
  tool->AddRandomTimer(gone, [] {}, 5, 5);
  tool->AddRandomTimer(owner, [&] { ++after; }, 0, 0);
  Destroy(gone);
  Frames(2);  // the first timer is dropped; the one after it still ticks and fires
  EXPECT_EQ(tool->timers().size(), 1u);
  EXPECT_GE(after, 1);
}

TEST_F(MgrToolTest, RandomExceptNeverReturnsTheExcludedValueAndEndsOnADegenerateRange) {
  for (int i = 0; i < 200; ++i) {
    // The upper bound is exclusive: from 0, 1 and 2 without 1, only 0 and 2 remain.
    int v = tool->RandomExcept(0, 3, 1);
    EXPECT_TRUE(v == 0 || v == 2);
  }
  // The range holds 4 alone and 4 is excluded. Instead of drawing for ever, the call returns that
  // value and logs it.
  EXPECT_EQ(tool->RandomExcept(4, 5, 4), 4);
  EXPECT_TRUE(log_->Contains("RandomExcept"));
}

}  // namespace

namespace {

class PressEffectTest : public MgrToolTest {
protected:
  // An object is punching while the manager's shake list holds a handle to it, which makes the
  // effect testable without measuring its scale.
  bool Punching(GameObject* o) const {
    for (auto& h : tool->_ShakeLists)
      if (h.get() == o) return true;
    return false;
  }
};

TEST_F(PressEffectTest, TheGuardRemembersOnlyTheLastButtonForHalfASecond) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  tool->PunchScaleSoft(a);
  EXPECT_TRUE(Punching(a));
  Frames(18);  // 0.3 s: the soft punch (0.2 s) has ended
  EXPECT_FALSE(Punching(a));
  tool->PunchScaleSoft(a);
  EXPECT_FALSE(Punching(a));  // within 0.5 s of the first press
  tool->PunchScaleSoft(b);
  EXPECT_TRUE(Punching(b));
  tool->PunchScaleSoft(a);  // another button came between
  EXPECT_TRUE(Punching(a));
  // The last button remembered is a, so the guard lets b through although its punch still runs.
  // The list must nevertheless hold b once.
  tool->PunchScaleSoft(b);  // b still punching
  Frames(1);
  EXPECT_EQ(std::count_if(tool->_ShakeLists.begin(), tool->_ShakeLists.end(), [&](auto& h) { return h.get() == b; }), 1);

  // One second lets both punches and the guard's half second run out before the paused part
  // begins.
  Frames(60);
  Time::timeScale = 0;  // paused: the guard's game time stands still
  tool->PunchScaleSoft(a, 0, true);
  // Half a second of real time ends the punch of a, but no game time has passed, so the next press
  // is still refused.
  Frames(30);
  tool->PunchScaleSoft(a, 0, true);
  EXPECT_FALSE(Punching(a));
  Time::timeScale = 1;
}

TEST_F(PressEffectTest, PunchScalesAroundTheObjectsScaleAndClearStopsWhereItIs) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetLocalScale({2, 2, 2});
  tool->PunchScaleStrong(a);
  Frames(6);  // the first step (0.1 s) is done
  // The strong punch aims at 1.3 times the object's own scale: 2 * 1.3 = 2.6.
  EXPECT_NEAR(a->transform().localScale().x, 2.6f, 0.05f);
  tool->Clear();
  Frames(30);
  // Clear also drops the steps that would lead back, so the scale stays near 2.6 and does not
  // return to 2.
  EXPECT_NEAR(a->transform().localScale().x, 2.6f, 0.15f);  // the running step's target
  EXPECT_FALSE(Punching(a));

  GameObject* s = GameObject::Create("s");
  s->transform().SetLocalScale({2, 2, 2});
  tool->SquashStretch(s);
  // Unlike the punch, this effect ignores the scale it finds: it sets 1 during the call and ends
  // there too.
  EXPECT_EQ(s->transform().localScale(), (Vec3{1, 1, 1}));
  Frames(40);
  EXPECT_NEAR(s->transform().localScale().x, 1, 1e-3);
  EXPECT_FLOAT_EQ(s->transform().localScale().z, 1);
}

TEST_F(PressEffectTest, PressScaleGoesOutAndComesBack) {
  GameObject* a = GameObject::Create("a");
  tool->PressScale(a, 0.2f, 1.2f);
  // Six frames are 0.1 s, by when the scale must clearly have grown; after 30 more it must be back
  // at 1.
  Frames(6);
  EXPECT_GT(a->transform().localScale().x, 1.05f);
  Frames(30);
  EXPECT_NEAR(a->transform().localScale().x, 1, 1e-3);
}

}  // namespace
