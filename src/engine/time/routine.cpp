/*
 * Runs coroutines across frames from one static list that has no lock, so callers must share a
 * thread. Each co_await leaves a Wait in the promise of the coroutine that suspended, and a later
 * Tick or Wake resumes the innermost coroutine of a chain, climbing into its parents as nested
 * ones end. Stopping or clearing sets flags first; coroutine frames are freed by a sweep that
 * holds off until no pass is walking the list.
 */
#include "engine/time/routine.hpp"

#include <exception>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

// Game-time waits compare accumulated sums of the frame step; allow for the rounding of that sum.
constexpr double kTimeEpsilon = 1e-6;

// Owns the root coroutine, but has no destructor for it: Compact destroys the frame. A stop that
// arrives while running is set leaves finished false until the coroutine suspends.
struct Entry {
  std::uint64_t id;
  ObjectId owner;
  Routine::Handle root;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// Entries live on the heap so that references to them survive the vector growing when a routine
// starts another. Ids begin at 1 because 0 in a handle means no routine. ticking is a depth, as
// passes can nest.
struct Scheduler {
  std::vector<std::unique_ptr<Entry>> entries;
  std::uint64_t nextId = 1;
  int ticking = 0;
};

Scheduler& Sched() {
  static Scheduler s;
  return s;
}

Entry* FindEntry(std::uint64_t id) {
  for (auto& e : Sched().entries)
    if (e->id == id && !e->finished) return e.get();
  return nullptr;
}

bool Satisfied(const Routine::Wait& w, Routines::Phase phase) {
  using K = Routine::WaitKind;
  using P = Routines::Phase;
  switch (w.kind) {
    case K::None: return true;
    case K::Fixed: return phase == P::Fixed;
    case K::EndFrame: return phase == P::EndOfFrame;
    default: break;
  }
  // The remaining kinds are looked at in the Update phase alone.
  if (phase != P::Update) return false;
  switch (w.kind) {
    case K::Frame: return Time::frameCount > w.frame;
    // A wait of 0.5 begun at time 2.0 has until = 2.5; at 2.4999995 the epsilon lifts the sum past
    // 2.5 and it ends. The frame test keeps it from ending in the frame it began.
    case K::GameTime: return Time::frameCount > w.frame && Time::time + kTimeEpsilon >= w.until;
    case K::RealTime: return Time::frameCount > w.frame && Time::realtime + kTimeEpsilon >= w.until;
    case K::Condition: return !w.condition || w.condition();
    // List order matters: if the awaited routine was started earlier and ends in this pass, the
    // waiter resumes in the same pass, otherwise in a later one.
    case K::Handle: return !RoutineHandle(w.routineId).IsRunning();
    case K::Async: return !w.operation || w.operation->isDone();
    default: return false;
  }
}

Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// Resumes h and unwinds finished nested routines into their parents. Returns true when the root ended.
bool ResumeChain(Routine::Handle root, Routine::Handle h) {
  h.resume();
  while (h.done()) {
    if (h == root) return true;
    Routine::Handle parent = h.promise().parent;
    // Unlinked before the destroy, or the parent's promise destructor would destroy the same frame
    // again.
    parent.promise().child = nullptr;
    h.destroy();
    h = parent;
    h.resume();
  }
  return false;
}

// With first set the wait is not tested, which Start and Wake rely on.
void Advance(Entry& e, Routines::Phase phase, bool first) {
  if (e.finished || e.stopped) return;
  Routine::Handle h = Innermost(e.root);
  if (!first && !Satisfied(h.promise().wait, phase)) return;
  // Cleared before resuming, because the resumed code stores its next wait here.
  h.promise().wait = {};
  e.running = true;
  bool ended = ResumeChain(e.root, h);
  e.running = false;
  // A routine stopped from within its own code ends here, after reaching its next suspension.
  if (ended || e.stopped) e.finished = true;
}

void Compact() {
  auto& s = Sched();
  // Passes index into the list and hold references to entries, so removal waits for the outermost
  // one.
  if (s.ticking > 0) return;
  std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) {
    if (!e->finished || e->running) return false;
    e->root.destroy();
    return true;
  });
}

}  // namespace

Routine::promise_type::~promise_type() {
  if (child) child.destroy();
}

// The error goes no further than the log: a nested routine that throws counts as done, and its
// parent continues as if it had returned.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::Error(std::string("A routine ended with an error: ") + ex.what());
  } catch (...) {
    Log::Error("A routine ended with an unknown error");
  }
}

bool Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> self) {
  self.promise().child = child;
  child.promise().parent = self;
  // The nested routine runs at once, up to its first wait, like any started routine.
  child.resume();
  // Returning false resumes the awaiting routine immediately, so a nested routine that never waits
  // costs no frame.
  if (child.done()) {
    self.promise().child = nullptr;
    child.destroy();
    return false;
  }
  return true;
}

void Routine::promise_type::OperationAwaiter::await_suspend(std::coroutine_handle<>) {
  promise->wait.kind = WaitKind::Async;
  promise->wait.operation = std::move(operation);
}

using PA = Routine::promise_type::WaitAwaiter;

PA Routine::promise_type::await_transform(Seconds s) {
  Wait w;
  w.kind = s.seconds <= 0 ? WaitKind::Frame : WaitKind::GameTime;
  w.frame = Time::frameCount;
  w.until = Time::time + s.seconds;
  return {this, std::move(w)};
}
PA Routine::promise_type::await_transform(RealSeconds s) {
  Wait w;
  w.kind = s.seconds <= 0 ? WaitKind::Frame : WaitKind::RealTime;
  w.frame = Time::frameCount;
  w.until = Time::realtime + s.seconds;
  return {this, std::move(w)};
}
PA Routine::promise_type::await_transform(NextFrame) {
  Wait w;
  w.kind = WaitKind::Frame;
  w.frame = Time::frameCount;
  return {this, std::move(w)};
}
PA Routine::promise_type::await_transform(FixedStep) {
  Wait w;
  w.kind = WaitKind::Fixed;
  return {this, std::move(w)};
}
PA Routine::promise_type::await_transform(EndOfFrame) {
  Wait w;
  w.kind = WaitKind::EndFrame;
  return {this, std::move(w)};
}
// No frame is recorded, so a routine started ahead of the Update pass can have its condition
// checked in that same frame.
PA Routine::promise_type::await_transform(Until u) {
  Wait w;
  w.kind = WaitKind::Condition;
  w.condition = std::move(u.condition);
  return {this, std::move(w)};
}
PA Routine::promise_type::await_transform(RoutineHandle h) {
  Wait w;
  w.kind = WaitKind::Handle;
  w.routineId = h.id();
  return {this, std::move(w)};
}
// Suspends even when the operation is null or already done; the next Update pass then lets it
// through.
PA Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
  Wait w;
  w.kind = WaitKind::Async;
  w.operation = std::move(op);
  return {this, std::move(w)};
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && FindEntry(id_) != nullptr; }

RoutineHandle Routines::Start(ObjectId owner, Routine routine) {
  if (!routine.valid()) return {};
  auto& s = Sched();
  auto entry = std::make_unique<Entry>();
  entry->id = s.nextId++;
  entry->owner = owner;
  entry->root = routine.Release();
  Entry* e = entry.get();
  s.entries.push_back(std::move(entry));
  ++s.ticking;
  Advance(*e, Phase::Update, true);
  --s.ticking;
  // The id is copied before Compact, which may free the entry if the routine has already ended.
  RoutineHandle handle(e->id);
  Compact();
  return handle;
}

void Routines::Stop(std::uint64_t id) {
  if (Entry* e = FindEntry(id)) {
    e->stopped = true;
    if (!e->running) e->finished = true;
  }
  Compact();
}

void Routines::StopAll(ObjectId owner) {
  for (auto& e : Sched().entries) {
    if (e->owner == owner && !e->finished) {
      e->stopped = true;
      if (!e->running) e->finished = true;
    }
  }
  Compact();
}

bool Routines::IsRunning(std::uint64_t id) { return RoutineHandle(id).IsRunning(); }

void Routines::Wake(const AsyncOperation* operation) {
  if (!operation) return;
  auto& s = Sched();
  ++s.ticking;
  std::size_t count = s.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *s.entries[i];
    if (e.finished || e.stopped || e.running) continue;
    const Routine::Wait& w = Innermost(e.root).promise().wait;
    if (w.kind != Routine::WaitKind::Async || w.operation.get() != operation) continue;
    if (Object::Resolve(e.owner) == nullptr) {
      e.finished = true;
      continue;
    }
    // Neither the phase nor isDone() is consulted: the caller's word that the operation finished
    // is enough.
    Advance(e, Phase::Update, true);
  }
  --s.ticking;
  Compact();
}

void Routines::Tick(Phase phase) {
  auto& s = Sched();
  ++s.ticking;
  // Routines started during this pass already ran to their first wait: leave them for the next one.
  std::size_t count = s.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *s.entries[i];
    if (e.finished) continue;
    if (Object::Resolve(e.owner) == nullptr) {
      e.finished = true;
      continue;
    }
    Advance(e, phase, false);
  }
  --s.ticking;
  Compact();
}

// A routine that calls this keeps its frame until the outermost pass ends.
void Routines::Clear() {
  auto& s = Sched();
  for (auto& e : s.entries) e->finished = true;
  Compact();
}

std::size_t Routines::Count() {
  std::size_t n = 0;
  for (auto& e : Sched().entries)
    if (!e->finished) ++n;
  return n;
}

}  // namespace engine
