/*
 * Runs all tweens from one registry of shared states, which Tween handles also point to. Custom
 * adds a state; TweenManager::Tick then advances those of one clock, and each step waits out the
 * delay, reads the start value once, and applies an eased fraction or finishes. Killing marks a
 * state, and Sweep removes marked ones once no tick or bulk kill is running, so callbacks may
 * start or kill tweens while the list is being walked.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace tween_detail {

// Killed is final, while complete can be undone by Restart as long as the tween was not killed.
struct State {
  ObjectId target;
  bool bound = false;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  TweenClock clock = TweenClock::Frame;
  bool relative = false;
  bool autoKill = true;
  std::function<void(bool)> begin;
  std::function<void(float)> apply;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::vector<std::weak_ptr<AsyncOperation>> waiters;  // routines' waits on this tween

  double elapsed = 0;  // of its clock, delay included
  bool started = false;
  bool paused = false;
  bool complete = false;
  bool killed = false;

  bool TargetAlive() const { return !bound || Object::Resolve(target) != nullptr; }
};

}  // namespace tween_detail

namespace {

using tween_detail::State;

// Floats of 1/60 s summed 60 times miss 1 by a little; a tween that close to its end has ended.
constexpr double kEndSlack = 1e-5;

// tickDepth counts the ticks and bulk kills in progress, nested ones included. While it is above
// zero the list may grow but must not shrink.
struct Registry {
  std::vector<std::shared_ptr<State>> tweens;
  int tickDepth = 0;
};

Registry& Reg() {
  static Registry r;
  return r;
}

void Sweep() {
  auto& list = Reg().tweens;
  for (auto& s : list) {
    if (!s->killed) continue;
    // Callbacks may hold the handle of their own tween: dropping them breaks that cycle.
    s->begin = nullptr;
    s->apply = nullptr;
    s->onUpdate = nullptr;
    s->onComplete = nullptr;
  }
  std::erase_if(list, [](const std::shared_ptr<State>& s) { return s->killed; });
}

// During a tick the state stays listed with killed set, so code walking the list has to check that
// flag.
void Die(State& s) {
  s.killed = true;
  if (Reg().tickDepth == 0) Sweep();
}

// A Yoyo with an even number of passes ends where it started: 2 loops finish at 0, 3 loops at 1.
float FinalFraction(const State& s) {
  bool backwards = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
  return backwards ? 0.0f : 1.0f;
}

// Restart does not clear started, so the start value read here serves later runs too.
void Begin(State& s) {
  if (s.started) return;
  s.started = true;
  if (s.begin) s.begin(s.relative);
}

void ApplyFraction(State& s, float linear) {
  if (s.apply) s.apply(Evaluate(s.ease, linear));
  if (s.onUpdate) s.onUpdate();
}

// Shared by a normal end and by Kill with complete. Begin comes first because a tween completed
// during its delay has not read its start value yet.
void Finish(State& s) {
  if (s.killed || s.complete) return;
  if (!s.TargetAlive()) return Die(s);
  Begin(s);
  ApplyFraction(s, FinalFraction(s));
  // Set before the callback, so that completing the tween again from inside it does nothing and a
  // Restart shows up as complete being false again.
  s.complete = true;
  // A copy: the callback may kill or restart this very tween.
  if (auto done = s.onComplete) done();
  if (!s.complete) return;  // restarted by its own on-complete
  // Taken out before Die and before any routine wakes, so the loop works on its own list. After a
  // restart they stay queued for the next finish.
  std::vector<std::weak_ptr<AsyncOperation>> waiters = std::move(s.waiters);
  if (s.autoKill) Die(s);
  // Right after on-complete, so what a routine does after its await runs where a callback would.
  for (auto& w : waiters)
    if (auto op = w.lock()) Routines::Wake(op.get());
}

// A zero duration finishes at once, even with endless loops. For duration 2 with Yoyo, position
// 2.5 is pass 1 with 0.5 left, so t is 0.25 and flips to 0.75.
void GoTo(State& s, double position) {
  if (s.duration <= 0 || (s.loops > 0 && position + kEndSlack >= s.duration * static_cast<double>(s.loops)))
    return Finish(s);
  double pass = std::floor((position + kEndSlack) / s.duration);
  // The slack can round pass up just before a boundary, which would leave a slightly negative
  // remainder.
  double local = std::max(0.0, position - pass * s.duration);
  float t = static_cast<float>(local / s.duration);
  if (s.loopType == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1) t = 1.0f - t;
  ApplyFraction(s, t);
}

void Advance(State& s, float dt) {
  if (s.killed || s.paused || s.complete) return;
  if (!s.TargetAlive()) return Die(s);
  s.elapsed += dt;
  if (s.elapsed + kEndSlack < s.delay) return;
  Begin(s);
  // Time beyond the delay counts at once: with a delay of 0.5 and 0.6 elapsed, the tween starts at
  // position 0.1.
  GoTo(s, std::max(0.0, s.elapsed - s.delay));
}

class TweenWait final : public AsyncOperation {
public:
  explicit TweenWait(std::shared_ptr<State> s) : s_(std::move(s)) {}
  // A killed tween counts as done too, so a wait on it can end even though nobody wakes it.
  bool isDone() const override { return !s_ || s_->killed || s_->complete; }

private:
  std::shared_ptr<State> s_;
};

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (s_) s_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (s_) s_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (s_) {
    // Any negative count becomes -1, endless; 0 becomes a single pass.
    s_->loops = loops < 0 ? -1 : std::max(1, loops);
    s_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetClock(TweenClock clock) {
  if (s_) s_->clock = clock;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (s_) s_->relative = relative;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (s_) s_->autoKill = autoKill;
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (s_ && !s_->killed) s_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (s_ && !s_->killed) s_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!s_ || s_->killed) return;
  if (complete) Finish(*s_);
  if (!s_->killed) Die(*s_);
}
void Tween::Pause() {
  if (s_) s_->paused = true;
}
void Tween::Play() {
  if (s_) s_->paused = false;
}
// Applies the start value at once if the tween had begun, without calling on-update. The delay
// runs again from zero.
void Tween::Restart() {
  if (!s_ || s_->killed) return;
  s_->elapsed = 0;
  s_->complete = false;
  s_->paused = false;
  if (s_->started && s_->TargetAlive() && s_->apply) s_->apply(Evaluate(s_->ease, 0));
}

bool Tween::IsActive() const { return s_ && !s_->killed; }
bool Tween::IsPlaying() const { return IsActive() && !s_->paused && !s_->complete; }
bool Tween::IsComplete() const { return s_ && s_->complete; }
float Tween::Duration() const { return s_ ? s_->duration : 0.0f; }
float Tween::Elapsed() const { return s_ ? static_cast<float>(s_->elapsed) : 0.0f; }

std::shared_ptr<AsyncOperation> Tween::WaitForCompletion() const {
  auto wait = std::make_shared<TweenWait>(s_);
  // The state keeps weak references, so a wait that its routine has dropped is skipped when the
  // tween finishes.
  if (s_ && !s_->killed && !s_->complete) s_->waiters.push_back(wait);
  return wait;
}

namespace tweens {

// Stores the target's id rather than its pointer, so each step can find out whether the object
// still exists.
Tween Custom(Object* target, float duration, std::function<void(bool)> begin, std::function<void(float)> apply) {
  auto s = std::make_shared<State>();
  if (target) {
    s->target = target->id();
    s->bound = true;
  }
  s->duration = std::max(0.0f, duration);
  s->begin = std::move(begin);
  s->apply = std::move(apply);
  Reg().tweens.push_back(s);
  return Tween(s);
}

namespace {
template <class Pick> int KillWhere(Pick pick, bool complete) {
  // A copy: on-complete callbacks may start or kill tweens.
  auto list = Reg().tweens;
  int n = 0;
  // Raising the depth holds back the sweep until the walk is over. Tweens started by callbacks are
  // not in the copy and survive.
  ++Reg().tickDepth;
  for (auto& s : list) {
    if (s->killed || !pick(*s)) continue;
    Tween(s).Kill(complete);
    ++n;
  }
  --Reg().tickDepth;
  if (Reg().tickDepth == 0) Sweep();
  return n;
}
}  // namespace

int Kill(const Object* target, bool complete) {
  if (!target) return 0;
  ObjectId id = target->id();
  return KillWhere([id](const State& s) { return s.bound && s.target == id; }, complete);
}

int KillAll(bool complete) {
  return KillWhere([](const State&) { return true; }, complete);
}

// Killed tweens still waiting for a sweep are left out.
int Count(const Object* target) {
  int n = 0;
  for (auto& s : Reg().tweens)
    if (!s->killed && (!target || (s->bound && s->target == target->id()))) ++n;
  return n;
}

// Null gives false here, although Count would take it to mean all tweens.
bool IsTweening(const Object* target) { return target && Count(target) > 0; }

}  // namespace tweens

void TweenManager::Tick(TweenClock clock, float dt) {
  auto& reg = Reg();
  ++reg.tickDepth;
  // Tweens made during this tick begin on the next one.
  std::size_t n = reg.tweens.size();
  // Walks by index because a callback that creates a tween can make the vector reallocate, which
  // would invalidate iterators.
  for (std::size_t i = 0; i < n && i < reg.tweens.size(); ++i) {
    // Each clock ticks on its own: only a tween that advances is held (its step may drop it).
    if (reg.tweens[i]->clock != clock) continue;
    std::shared_ptr<State> s = reg.tweens[i];
    Advance(*s, dt);
  }
  --reg.tickDepth;
  if (reg.tickDepth == 0) Sweep();
}

void TweenManager::Clear() {
  auto& reg = Reg();
  // Marks directly instead of finishing, so no on-complete runs and no waiter is woken here. If
  // called during a tick, the outermost one sweeps.
  for (auto& s : reg.tweens) s->killed = true;
  if (reg.tickDepth == 0) Sweep();
}

}  // namespace engine
