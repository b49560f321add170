/*
 * Plays animations on numbered tracks, each with a current entry and a queue. For each playing
 * track, Update has Advance move the clock, fire the event keys passed and raise completions;
 * StartNext then gives the rest of the step to the next entry, which goes through Advance in turn.
 * Apply only reads the clocks. Handlers may replace entries in mid-update, so replaced ones are
 * parked in a retired list, and after each raise the code checks that its entry is still current.
 */
#include "engine/anim/animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log/log.hpp"

namespace engine {
namespace {

// Frame times summed in floats miss a loop end by a hair; that close counts as there.
constexpr float kSlack = 1e-4f;

// The next multiple of d strictly beyond p in the direction of play; d must be above 0. With d =
// 2, p = 3 gives 4 forwards and 2 backwards. A p of 1.99995 counts as already at 2, so forwards it
// gives 4.
float NextBoundary(float p, float dir, float d) {
  return dir > 0 ? (std::floor((p + kSlack) / d) + 1) * d : (std::ceil((p - kSlack) / d) - 1) * d;
}

// With d = 2, going from 1 to 5 crosses the ends at 2 and 4, so the result is 2. Both terms use
// the same slack, so an end reached a hair early is not counted again on the next step.
int LoopEndsCrossed(float p, float n, float d) {
  if (n > p) return static_cast<int>(std::floor((n + kSlack) / d) - std::floor((p + kSlack) / d));
  if (n < p) return static_cast<int>(std::ceil((p - kSlack) / d) - std::ceil((n - kSlack) / d));
  return 0;
}

}  // namespace

float TrackEntry::AnimationTime() const {
  float d = duration();
  if (d <= 0) return 0;
  if (loop) {
    // fmod keeps the sign: at -0.5 with a duration of 2 it gives -0.5, which becomes 1.5.
    float t = std::fmod(time, d);
    return t < 0 ? t + d : t;
  }
  return std::clamp(time, 0.0f, d);
}

const AnimationData* AnimationState::FindAnimation(const std::string& name) const {
  if (!data_) return nullptr;
  // An alias is followed once and settles the matter: if its target is absent, the name itself is
  // not tried.
  if (skin_)
    if (auto it = skin_->aliases.find(name); it != skin_->aliases.end()) return data_->FindAnimation(it->second);
  return data_->FindAnimation(name);
}

std::unique_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
  const AnimationData* anim = FindAnimation(name);
  if (!anim) {
    Log::Warning("skeleton '" + (data_ ? data_->name : std::string("?")) + "' has no animation '" + name + "'");
    return nullptr;
  }
  auto e = std::make_unique<TrackEntry>();
  e->track = track;
  e->name = name;
  e->animation = anim;
  e->loop = loop;
  return e;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  while (static_cast<int>(tracks_.size()) <= track) tracks_.emplace_back();
  return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::Retire(Track& track) {
  if (track.current) retired_.push_back(std::move(track.current));
  for (auto& q : track.queue) retired_.push_back(std::move(q));
  track.queue.clear();
  track.idle = 0;
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  // Entries hold raw pointers into the old data, so the tracks are emptied before it is let go.
  ClearTracks();
  skin_ = nullptr;
  data_ = std::move(data);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (track < 0) return nullptr;
  // Resolved before the track is touched, so an unknown name leaves the current entry and the
  // queue as they were.
  auto e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  Retire(t);
  t.current = std::move(e);
  return t.current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (track < 0) return nullptr;
  auto e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  e->delay = std::max(0.0f, delay);
  Track& t = TrackAt(track);
  // Only a wholly empty track can start the entry at once. With a delay above 0 it waits in the
  // queue, and the wait counts from now.
  if (!t.current && t.queue.empty()) {
    if (e->delay <= 0) {
      t.current = std::move(e);
      return t.current.get();
    }
    t.idle = 0;
  }
  t.queue.push_back(std::move(e));
  return t.queue.back().get();
}

void AnimationState::ClearTrack(int track) {
  if (track >= 0 && track < static_cast<int>(tracks_.size())) Retire(tracks_[static_cast<std::size_t>(track)]);
}

void AnimationState::ClearTracks() {
  for (auto& t : tracks_) Retire(t);
}

TrackEntry* AnimationState::GetCurrent(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current.get();
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
  return const_cast<AnimationState*>(this)->GetCurrent(track);
}

void AnimationState::Update(float dt) {
  // Replaced entries are freed here, so a TrackEntry pointer must not be used past the update that
  // follows its replacement.
  retired_.clear();
  // By index, since a track added by a handler would invalidate deque iterators; such a track is
  // still reached in this pass.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    Track& t = tracks_[i];
    if (t.current) {
      Advance(t, dt * t.current->timeScale);
    } else if (!t.queue.empty()) {
      t.idle += std::fabs(dt);
      float delay = t.queue.front()->delay;
      // The overshoot is not lost: after 0.6 s of waiting for a delay of 0.5, the entry starts 0.1
      // s in, or -0.1 when playing backwards.
      if (t.idle + kSlack >= delay) StartNext(t, (t.idle - delay) * (dt < 0 ? -1.0f : 1.0f));
    }
  }
}

void AnimationState::Advance(Track& track, float step) {
  TrackEntry* e = track.current.get();
  const float d = e->duration();
  const float p = e->time;
  const float target = p + step;
  const float dir = step < 0 ? -1.0f : 1.0f;
  const bool first = !e->started;
  const bool wasComplete = e->complete;
  const bool loops = e->loop && d > 0;
  const float elapsedBefore = e->elapsed;
  e->started = true;
  e->elapsed += std::fabs(step);

  // Where the next queued entry takes over within this step, if it does.
  std::optional<float> handover;
  bool atLoopEnd = false;
  if (!track.queue.empty()) {
    float delay = track.queue.front()->delay;
    if (delay > 0) {
      // With a delay of 1, 0.9 already elapsed and a step of 0.25, the handover comes 0.1 into the
      // step and 0.15 is left for the successor.
      if (e->elapsed + kSlack >= delay) handover = p + dir * std::max(0.0f, delay - elapsedBefore);
    } else if (wasComplete || d <= 0) {
      handover = p;
    } else {
      float end = loops ? NextBoundary(p, dir, d) : (dir > 0 ? d : 0.0f);
      if (dir > 0 ? target + kSlack >= end : target - kSlack <= end) {
        handover = end;
        atLoopEnd = loops;
      }
    }
  }
  const float n = handover ? *handover : target;

  // The loop end where a successor takes over is the successor's start, not a new pass of this one.
  if (!FireEvents(track, *e, p, n, first, !atLoopEnd)) return;

  int passes = 0;
  if (loops) {
    passes = LoopEndsCrossed(p, n, d);
    // A loop's clock is not wrapped, so crossed ends can be counted from it; AnimationTime wraps
    // it for reading.
    e->time = n;
  } else {
    bool reachedEnd = d <= 0 || (dir > 0 ? n + kSlack >= d : n - kSlack <= 0);
    // A step of 0 completes only an animation without length. Otherwise an entry placed at its end
    // to play backwards would complete before it moved.
    if (!wasComplete && reachedEnd && (step != 0 || d <= 0)) passes = 1;
    e->time = std::clamp(n, 0.0f, std::max(0.0f, d));
    if (passes) e->complete = true;
  }
  for (int i = 0; i < passes; ++i) {
    onComplete.Raise(*e);
    // The handler may have replaced the entry, and the remaining passes and the handover belong to
    // the old one.
    if (track.current.get() != e) return;  // a handler set something else
  }
  // What is left of the step goes to the successor, in skeleton time (this entry's own factor undone).
  if (handover) StartNext(track, e->timeScale != 0 ? (target - *handover) / e->timeScale : 0.0f);
}

bool AnimationState::FireEvents(Track& track, TrackEntry& e, float from, float to, bool first, bool includeEnd) {
  const AnimationData* anim = e.animation;
  // A step that goes nowhere fires keys only if it is the entry's first, so a key at the starting
  // point is heard once.
  if (!anim || anim->events.empty() || (from == to && !first)) return true;
  const float d = anim->duration;
  const bool loops = e.loop && d > 0;
  const bool forward = to >= from;
  const float lo = forward ? from : to, hi = forward ? to : from;
  // The starting point counts only on an entry's first step; the end point unless a successor owns it.
  const bool loIn = forward ? first : includeEnd, hiIn = forward ? includeEnd : first;
  auto inside = [&](float x) { return (x > lo || (loIn && x >= lo)) && (x < hi || (hiIn && x <= hi)); };

  struct Hit {
    float at;
    const EventKey* key;
  };
  std::vector<Hit> hits;
  for (const EventKey& key : anim->events) {
    if (!loops) {
      if (inside(key.time)) hits.push_back({key.time, &key});
      continue;
    }
    // Finds the repeats of a key that may fall in the span; the rounding is generous and inside()
    // trims it. With d = 2, a key at 0.5 and a span from 1 to 5, k runs from 0 to 3 and only 2.5
    // and 4.5 remain.
    auto k0 = static_cast<long long>(std::floor((lo - key.time) / d));
    auto k1 = static_cast<long long>(std::ceil((hi - key.time) / d));
    for (long long k = k0; k <= k1; ++k) {
      float at = key.time + static_cast<float>(k) * d;
      if (inside(at)) hits.push_back({at, &key});
    }
  }
  // Stable, so keys at the same moment fire in the order of the data, forwards and backwards
  // alike.
  std::stable_sort(hits.begin(), hits.end(),
                   [forward](const Hit& a, const Hit& b) { return forward ? a.at < b.at : a.at > b.at; });
  for (const Hit& h : hits) {
    AnimationEvent ev{e.track, e.name, h.key->name, h.key->text, h.key->time};
    onEvent.Raise(ev);
    // False tells Advance to stop; the old entry's remaining events are dropped.
    if (track.current.get() != &e) return false;
  }
  return true;
}

void AnimationState::StartNext(Track& track, float leftover) {
  if (track.queue.empty()) return;
  if (track.current) retired_.push_back(std::move(track.current));
  track.current = std::move(track.queue.front());
  track.queue.pop_front();
  track.idle = 0;
  // With nothing left over, the successor is not yet started, and its keys at the starting point
  // fire on the next update.
  if (std::fabs(leftover) > 0) Advance(track, leftover * track.current->timeScale);
}

void AnimationState::Apply(SkeletonPose& pose) const {
  // A track that is empty or still waiting out a delay leaves the pose untouched.
  for (const Track& t : tracks_)
    if (t.current && t.current->animation) pose.Apply(*t.current->animation, t.current->AnimationTime());
}

}  // namespace engine
