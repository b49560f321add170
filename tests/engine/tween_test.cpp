/*
 * Runs tweens frame by frame in the engine fixture and compares the values they write, the
 * callbacks they call and the routines waiting on them with numbers worked out by hand at 60
 * frames a second. The ease curves and the spline path are checked by themselves, without an
 * engine. Tweens, scene and clock are shared by the whole process, so the table tests kill the
 * tweens, reset the scene and reset the time before each case. Awaiter and Mark record in which
 * frame, and in what order, a completion and the resumed routine take place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineTest {
protected:
  // The default position is the origin, and many expected values below count on that start.
  GameObject* Make(Vec3 at = {}) {
    GameObject* o = GameObject::Create("t");
    o->transform().SetPosition(at);
    return o;
  }
};

TEST(Ease, EveryEaseAtChosenTimes) {
  struct Case {
    Ease ease;
    float at25, at50, at75;
  };
  // Two rows worked out: InOutQuad at 0.25 is 2 × 0.25² = 0.125, and InExpo at 0.5 is 2 to the
  // power -5 = 0.03125. OutBack goes above 1 on its way and comes back, so a result may not be
  // clamped to 1.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::InQuart, 0.00390625f, 0.0625f, 0.31640625f},
      {Ease::OutQuart, 0.68359375f, 0.9375f, 0.99609375f},
      {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
      {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373046875f},
      {Ease::OutQuint, 0.7626953125f, 0.96875f, 0.9990234375f},
      {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
      {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
      {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
      {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
      {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
      {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
      {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    // The ends are compared exactly so that a tween starts and lands on its very values. The plain
    // exponential formula would give about 0.001 here instead of 0.
    EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at25, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at50, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.at75, 1e-5f);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
    // Each name must lead back to its own ease, so no two eases in the table can share one.
    EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, ValueAtChosenFramesFollowsEaseDelayLoopsAndClock) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<Tween(GameObject*)> make;  // the object starts at x = 0
    int frames;
    float x;
    bool alive;
  };
  // Some rows traced: the default ease at half time gives 0.75 × 10 = 7.5. The yoyo after 75
  // frames, 1.25 s, is a quarter of the way back from 10, again 7.5. The endless loop after 630
  // frames, 10.5 s, is in the middle of its eleventh pass, so at 5. With a delay of 0.5 s, 60
  // frames leave only 0.5 s of movement.
  const Case cases[] = {
      {"linear half way", 1, [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear); }, 30, 5, true},
      {"default ease is out-quad", 1, [](GameObject* o) { return tweens::MoveX(o, 10, 1); }, 30, 7.5f, true},
      {"ends exactly and dies", 1, [](GameObject* o) { return tweens::MoveX(o, 10, 1); }, 60, 10, false},
      {"still before the delay", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f); }, 30, 0, true},
      {"after the delay", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f); }, 60, 5, true},
      {"restart loop begins again", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetLoops(2); }, 90, 5, true},
      {"yoyo comes back", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo); }, 75,
       7.5f, true},
      {"yoyo of two passes ends at the start", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo); }, 120, 0,
       false},
      {"endless loops keep going", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetLoops(-1); }, 630, 5, true},
      {"relative end", 1,
       [](GameObject* o) { return tweens::MoveX(o, 4, 1).SetEase(Ease::Linear).SetRelative(); }, 60, 4, false},
      {"half time scale", 0.5f, [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear); }, 60, 5,
       true},
      {"time scale 0 stops a frame tween", 0, [](GameObject* o) { return tweens::MoveX(o, 10, 1); }, 30, 0, true},
      {"real time runs at time scale 0", 0,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetClock(TweenClock::Real); }, 30,
       5, true},
      {"late clock", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetClock(TweenClock::Late); }, 30, 5,
       true},
      {"fixed clock: 25 steps of 0.02 s", 1,
       [](GameObject* o) { return tweens::MoveX(o, 10, 1).SetEase(Ease::Linear).SetClock(TweenClock::Fixed); }, 30,
       5, true},
      {"zero duration lands on the first tick", 1, [](GameObject* o) { return tweens::MoveX(o, 10, 0); }, 1, 10,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Old tweens go first, while their targets still exist, then the scene, then the clock. The
    // time scale is set after the reset, so the reset cannot undo it.
    tweens::KillAll();
    eng().scenes().ResetActiveScene();
    Time::Reset();
    Time::timeScale = c.timeScale;
    GameObject* o = Make();
    Tween t = c.make(o);
    Frames(c.frames);
    EXPECT_NEAR(o->transform().position().x, c.x, 1e-3f);
    // The handle can still be asked after its tween has died, and then says it is not active.
    EXPECT_EQ(t.IsActive(), c.alive);
  }
}

TEST_F(TweenTest, CallbacksKillAndPause) {
  GameObject* o = Make();
  int updates = 0, completes = 0;
  Tween t = tweens::MoveX(o, 10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  Frames(70);
  // Of the 70 frames only the first 60 belong to the tween; the last of these calls both on-update
  // and on-complete.
  EXPECT_EQ(updates, 60);
  EXPECT_EQ(completes, 1);

  // Kill without completing leaves the value where it is and calls nothing; with complete it jumps.
  completes = 0;
  Tween a = tweens::MoveY(o, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  Frames(30);
  a.Kill();
  Frames(30);
  // Half of the way to 10 at the moment of the kill, and the 30 frames after it change nothing.
  EXPECT_NEAR(o->transform().position().y, 5, 1e-3f);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(a.IsActive());
  Tween b = tweens::MoveY(o, 20, 1).OnComplete([&] { ++completes; });
  Frames(1);
  b.Complete();
  // Complete writes the end value within the call; no further frame is needed.
  EXPECT_FLOAT_EQ(o->transform().position().y, 20);
  EXPECT_EQ(completes, 1);

  // Paused, a tween holds still; played, it goes on from where it was.
  Tween c = tweens::MoveX(o, 20, 1).SetEase(Ease::Linear);  // from 10
  Frames(30);
  c.Pause();
  Frames(30);
  EXPECT_NEAR(o->transform().position().x, 15, 1e-3f);
  EXPECT_FALSE(c.IsPlaying());
  c.Play();
  // The 30 paused frames do not count, so the second half still takes its full 30 frames.
  Frames(30);
  EXPECT_NEAR(o->transform().position().x, 20, 1e-3f);

  // With auto-kill off a finished tween can be replayed from its start value.
  Tween d = tweens::MoveX(o, 30, 1).SetEase(Ease::Linear).SetAutoKill(false);
  Frames(60);
  EXPECT_TRUE(d.IsComplete());
  EXPECT_TRUE(d.IsActive());
  d.Restart();
  // Read without a frame in between: Restart itself puts the start value 20 back.
  EXPECT_NEAR(o->transform().position().x, 20, 1e-3f);
  Frames(30);
  EXPECT_NEAR(o->transform().position().x, 25, 1e-3f);
}

TEST_F(TweenTest, KillByTargetKillAllAndDeathWithTheTarget) {
  GameObject* a = Make();
  GameObject* b = Make();
  int completes = 0;
  tweens::MoveX(a, 10, 1).OnComplete([&] { ++completes; });
  tweens::Scale(a, 2, 1).OnComplete([&] { ++completes; });
  Tween onB = tweens::MoveX(b, 10, 1);
  EXPECT_EQ(tweens::Count(a), 2);
  // Returns how many tweens it ended. With true they are completed first, so both callbacks run
  // and the values jump to their ends; the tween on the other object is left alone.
  EXPECT_EQ(tweens::Kill(a, true), 2);
  EXPECT_EQ(completes, 2);
  EXPECT_FLOAT_EQ(a->transform().position().x, 10);
  EXPECT_FALSE(tweens::IsTweening(a));
  EXPECT_TRUE(onB.IsPlaying());

  tweens::MoveX(a, 0, 1);
  // The two are the new move on the first object and the one still running on the second.
  EXPECT_EQ(tweens::KillAll(), 2);
  EXPECT_EQ(tweens::Count(), 0);

  // Destroying the target ends its tween quietly: no on-complete, no touching freed memory.
  Tween dies = tweens::MoveX(b, 50, 1).OnComplete([&] { ++completes; });
  Frames(5);
  Destroy(b);
  // Well beyond the 60 frames the tween would have needed, so a late on-complete would be caught.
  Frames(100);
  EXPECT_FALSE(dies.IsActive());
  EXPECT_EQ(completes, 2);
  dies.Kill(true);  // a dead tween ignores everything
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, RotationShortestOrFullTurn) {
  GameObject* o = Make();
  o->transform().SetRotation(350);
  // From 350 to 10 the short way is 20 degrees up through 360, so half way is at 0. The angle is
  // wrapped before comparing because it may be held as 360.
  tweens::Rotate(o, 10, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(math::WrapDegrees(o->transform().rotation()), 0, 1e-3f);  // through 0, not 180
  Frames(30);
  EXPECT_NEAR(math::WrapDegrees(o->transform().rotation()), 10, 1e-3f);

  o->transform().SetRotation(0);
  // Between 0 and 360 the shortest way would be no turn at all; the full mode keeps the whole
  // turn, which gives 180 at half time.
  tweens::RotateLocal(o, 360, 1, RotateMode::Full).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(o->transform().localRotation(), 180, 1e-3f);
}

TEST_F(TweenTest, ValueTweensThroughGetterAndSetter) {
  GameObject* holder = Make();
  Color tint{1, 1, 1, 0};
  Vec2 v{0, 0};
  // The start value comes from the getter. The lambdas hold references to locals, so these must
  // outlive every tick of the tween.
  tweens::Value(holder, [&] { return tint; }, [&](Color c) { tint = c; }, Color{1, 0, 0, 1}, 1).SetEase(Ease::Linear);
  // A value tween needs no target object; at half time y has covered half of its way to 4.
  tweens::Value(nullptr, [&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2, 4}, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(tint.a, 0.5f, 1e-3f);
  EXPECT_NEAR(tint.g, 0.5f, 1e-3f);
  EXPECT_NEAR(v.y, 2, 1e-3f);
}

/// Notes, in order, what happened when: the tween's on-complete and the routine's line after its await.
struct Mark {
  std::string what;
  std::uint64_t frame;
  // Tells a note made inside a physics step from one made in the ordinary part of the frame.
  bool inFixed;
  // Lets the tests compare whole lists of marks, order included.
  bool operator==(const Mark&) const = default;
};

// Supplies the routines under test. They run as routines of this component, so its end also ends
// them.
class Awaiter : public Component {
public:
  std::vector<Mark> marks;
  bool completed = false;
  void Note(std::string what) { marks.push_back({std::move(what), Time::frameCount, Time::inFixedStep}); }
  // The tween handle is taken by value: a coroutine keeps its parameters in its own frame, whereas
  // a reference could dangle once the caller has gone on.
  Routine WaitFor(Tween t) {
    co_await t;
    // Read after waking, this tells a tween that reached its end from one that was killed.
    completed = t.IsComplete();
    Note("resumed");
  }
  Routine Nested(Tween t) {
    co_await WaitFor(t);
    Note("outer");
  }
  // The second move is only created once the first has ended, so it starts from x = 1.
  Routine TwoInARow(GameObject* o) {
    co_await tweens::MoveX(o, 1, 0.5f).SetEase(Ease::Linear);
    Note("first");
    co_await tweens::MoveX(o, 2, 0.5f).SetEase(Ease::Linear);
    Note("second");
  }
};

TEST_F(TweenTest, AnAwaitedTweenResumesItsRoutineRightAfterItsOnComplete) {
  struct Case {
    const char* name;
    float timeScale;
    TweenClock clock;
    float delay;
    std::uint64_t frame;  // of the completion
  };
  // A move of 0.5 s ends in frame 30; a delay of 0.25 s adds 15 frames. On the fixed clock 25
  // steps of 0.02 s are needed, and the last of them also falls in frame 30.
  const Case cases[] = {
      {"frame clock", 1, TweenClock::Frame, 0, 30},
      {"after a delay", 1, TweenClock::Frame, 0.25f, 45},
      {"late clock", 1, TweenClock::Late, 0, 30},
      {"fixed clock, inside the physics step", 1, TweenClock::Fixed, 0, 30},
      {"real clock while game time stands", 0, TweenClock::Real, 0, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tweens::KillAll();
    eng().scenes().ResetActiveScene();
    Time::Reset();
    Time::timeScale = c.timeScale;
    GameObject* o = Make();
    auto* w = o->AddComponent<Awaiter>();
    Tween t = tweens::MoveX(o, 1, 0.5f).SetClock(c.clock).SetDelay(c.delay).OnComplete([w] { w->Note("complete"); });
    w->StartRoutine(w->WaitFor(t));
    // Stops one frame short to show that neither callback nor routine comes early.
    Frames(static_cast<int>(c.frame) - 1);
    EXPECT_TRUE(w->marks.empty());
    Frames(1);
    const bool fixed = c.clock == TweenClock::Fixed;
    // Both marks carry the same frame and the same fixed-step flag, and the callback stands first.
    // A routine resumed only in the next pass would show a later frame.
    EXPECT_EQ(w->marks, (std::vector<Mark>{{"complete", c.frame, fixed}, {"resumed", c.frame, fixed}}));
    EXPECT_TRUE(w->completed);
    EXPECT_FLOAT_EQ(o->transform().position().x, 1);
  }
  Time::timeScale = 1;

  // Moves awaited one after another take as long as the same chain of on-complete callbacks.
  GameObject* o = Make();
  auto* w = o->AddComponent<Awaiter>();
  w->StartRoutine(w->TwoInARow(o));
  Frames(60);
  // The clock was not reset after the last case, so the starting frame is counted back from the
  // present one.
  const std::uint64_t start = Time::frameCount - 60;
  // 30 frames for each move and none in between: the second tween starts in the very frame in
  // which the first one ends.
  EXPECT_EQ(w->marks, (std::vector<Mark>{{"first", start + 30, false}, {"second", start + 60, false}}));
  EXPECT_FLOAT_EQ(o->transform().position().x, 2);
}

TEST_F(TweenTest, AnAwaitedTweenThatEndsAnotherWayStillLetsTheRoutineGoOn) {
  struct Case {
    const char* name;
    std::function<void(Tween&, GameObject* target)> end;  // at frame 10
    std::uint64_t frame;                                   // the routine resumes
    bool completed;
  };
  // Frame 10 has passed when the tween is ended. Complete wakes the routine within the call, so
  // its mark still carries frame 10; a kill leaves the waking to the routine pass of frame 11.
  const Case cases[] = {
      {"killed: at the next routine pass", [](Tween& t, GameObject*) { t.Kill(); }, 11, false},
      {"completed early: at once", [](Tween& t, GameObject*) { t.Complete(); }, 10, true},
      // Gone at the end of frame 11; the tween notices in frame 12's tick, after that frame's routines.
      {"target destroyed: once the tween has noticed", [](Tween&, GameObject* target) { Destroy(target); }, 13,
       false},
      {"all tweens killed (as before a scene load)", [](Tween&, GameObject*) { tweens::KillAll(); }, 11, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tweens::KillAll();
    eng().scenes().ResetActiveScene();
    Time::Reset();
    // The routine's owner and the tween's target are separate objects, so destroying the target
    // leaves the routine alive.
    GameObject* owner = Make();
    GameObject* target = Make();
    auto* w = owner->AddComponent<Awaiter>();
    Tween t = tweens::MoveX(target, 1, 0.5f);
    w->StartRoutine(w->WaitFor(t));
    Frames(10);
    c.end(t, target);
    // Reaches frame 15, past the latest expected resume at 13 but well before the tween's natural
    // end at 30, which therefore cannot be what woke the routine.
    Frames(5);
    ASSERT_EQ(w->marks.size(), 1u);
    EXPECT_EQ(w->marks[0].frame, c.frame);
    EXPECT_EQ(w->completed, c.completed);
  }

  // An empty or finished tween does not wait; an await inside a nested routine resumes both in turn.
  GameObject* o = Make();
  auto* w = o->AddComponent<Awaiter>();
  w->StartRoutine(w->WaitFor(Tween{}));
  // No frame has run since the start: with nothing to wait for, the routine goes through to its
  // note inside StartRoutine.
  EXPECT_EQ(w->marks.size(), 1u);
  w->marks.clear();
  w->StartRoutine(w->Nested(tweens::MoveX(o, 1, 0.5f)));
  Frames(30);
  const std::uint64_t now = Time::frameCount;
  // The inner routine notes first and the outer one follows in the same frame; nesting costs no
  // extra frame.
  EXPECT_EQ(w->marks, (std::vector<Mark>{{"resumed", now, false}, {"outer", now, false}}));
}

TEST_F(TweenTest, ARoutineWhoseOwnerIsGoneIsNotResumedByItsTween) {
  GameObject* owner = Make();
  GameObject* target = Make();
  auto* w = owner->AddComponent<Awaiter>();
  int completes = 0;
  Tween t = tweens::MoveX(target, 1, 0.5f).OnComplete([&] { ++completes; });
  w->StartRoutine(w->WaitFor(t));
  Frames(5);
  Destroy(owner);
  // Together with the 5 frames before, this passes the tween's end at frame 30. Its target lives
  // on, so on-complete still runs, but the routine went with its owner and must not be touched.
  Frames(40);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST(CatmullRomPath, PassesThroughItsPointsAtEvenSpeed) {
  std::vector<Vec3> pts{{0, 0, 0}, {4, 3, 0}, {8, -1, 0}, {12, 2, 0}};
  CatmullRomPath path(pts, 10);
  EXPECT_EQ(path.PointAt(0), pts.front());
  EXPECT_LT(Vec3::Distance(path.PointAt(1), pts.back()), 1e-4f);
  for (Vec3 p : pts) {
    float nearest = 1e9f;
    // At even speed the fraction at which an inner point is passed depends on the lengths of the
    // pieces, so the path is sampled finely and the closest sample counts.
    for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, Vec3::Distance(path.PointAt(i / 2000.0f), p));
    EXPECT_LT(nearest, 0.02f) << p.x << "," << p.y;
  }
  // Equal fractions cover equal lengths (to the measuring resolution).
  float step = path.length() / 50.0f;
  for (int i = 0; i < 50; ++i) {
    float d = Vec3::Distance(path.PointAt(i / 50.0f), path.PointAt((i + 1) / 50.0f));
    // The distances are straight lines between samples and so a little shorter than the curve; 8
    // percent leaves room for that and for the measuring.
    EXPECT_NEAR(d, step, step * 0.08f) << i;
  }
}

TEST_F(TweenTest, PathTweenFacesAlongItsTangent) {
  GameObject* o = Make();
  std::vector<Vec3> pts{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {15, -3, 0}};
  bool done = false;
  tweens::Path(o, pts, 1, {}).SetEase(Ease::Linear).SetClock(TweenClock::Fixed).OnComplete([&] { done = true; });
  std::vector<Vec3> at;
  std::vector<float> heading;
  // Two frames more than the second the tween takes, so the last fixed step is surely included.
  for (int f = 0; f < 62; ++f) {
    Frames(1);
    at.push_back(o->transform().position());
    heading.push_back(o->transform().rotation());
  }
  EXPECT_TRUE(done);
  EXPECT_LT(Vec3::Distance(at.back(), pts.back()), 1e-3f);
  for (std::size_t i = 2; i + 2 < at.size(); ++i) {
    // The direction of travel is taken from the frames on both sides of this one, which comes
    // closer to the tangent in the middle than a one-sided difference. The loop bounds keep both
    // neighbours inside the list.
    Vec2 d = (at[i + 1] - at[i - 1]).xy();
    if (d.Length() < 1e-3f) continue;  // a frame without a fixed step
    float travel = std::atan2(d.y, d.x) * kRadToDeg;
    // The difference is wrapped, so 359 against 1 degree counts as 2 and not as 358.
    EXPECT_NEAR(math::WrapDegrees(heading[i] - travel), 0, 6.0f) << "frame " << i;
  }
  // Skips the frames in which no fixed step has moved the object yet, as its heading says nothing
  // there. The size check afterwards guards the index in case it never moved.
  std::size_t first = 0;
  while (first < at.size() && at[first] == pts.front()) ++first;
  ASSERT_LT(first, at.size());
  EXPECT_NEAR(math::WrapDegrees(heading[first]), 45, 5.0f);  // leaving the first point towards the second
}

}  // namespace
