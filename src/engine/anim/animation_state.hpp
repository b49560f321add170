#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_pose.hpp"
#include "engine/object/event.hpp"

namespace engine {

/// One animation playing, or waiting, on a track.
struct TrackEntry {
  int track = 0;
  std::string name;  ///< as asked for (a skin's alias stays the name)
  const AnimationData* animation = nullptr;
  bool loop = false;
  float delay = 0;      ///< queued: 0 after the previous ends, above 0 that long after it started
  float time = 0;       ///< the animation clock; set it to start elsewhere (its duration, to play backwards)
  float timeScale = 1;  ///< this entry's own factor, on top of the skeleton's
  float elapsed = 0;    ///< seconds of track time since it began, whichever way it plays
  bool complete = false;  ///< a non-looping entry has reached its end (it holds its last pose)
  bool started = false;   ///< advanced at least once

  float duration() const { return animation ? animation->duration : 0.0f; }
  /// The time within the animation: wrapped for a loop, held at the ends otherwise.
  float AnimationTime() const;
};

struct AnimationEvent {
  int track = 0;
  std::string animation;  ///< the entry's name
  std::string name;
  std::string text;       ///< the string payload
  float time = 0;         ///< the key's time within the animation
};

/// The tracks of one skeleton and their queues. Track 1 is applied over track 0 (its keyed
/// properties win). Queue rule: an entry added with delay 0 starts when the one before it ends (a
/// looping one at its next loop end); with a delay above 0 it starts that many seconds after the one
/// before it started. A finished entry that does not loop stays current on its last pose.
class AnimationState {
public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}

  /// Another rig: every track is cleared, the skin dropped; subscribers stay.
  void SetData(std::shared_ptr<const SkeletonData> data);
  void SetSkin(const SkinData* skin) { skin_ = skin; }
  const SkeletonData* data() const { return data_.get(); }

  /// Replaces what the track plays and drops its queue. nullptr (and a log line) for an unknown name.
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  /// Queues after the track's last entry (or starts at once on an empty track, after delay).
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  /// The entry playing on a track, or nullptr.
  TrackEntry* GetCurrent(int track);
  const TrackEntry* GetCurrent(int track) const;
  /// The animation a name means under the skin (aliases first), or nullptr.
  const AnimationData* FindAnimation(const std::string& name) const;

  /// Advances every track by dt seconds of track time (negative plays backwards), firing events and
  /// completions, and starting queued entries when their time comes.
  void Update(float dt);
  /// The current entries over the setup pose, in track order.
  void Apply(SkeletonPose& pose) const;

  /// Each event key crossed, once per pass, in the order of play.
  Event<const AnimationEvent&> onEvent;
  /// An entry finished a pass: each loop of a looping entry, or the end of one that does not loop.
  Event<const TrackEntry&> onComplete;

private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::deque<std::unique_ptr<TrackEntry>> queue;
    float idle = 0;  // seconds an empty track has waited for its first queued entry
  };
  std::unique_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
  Track& TrackAt(int track);
  void Advance(Track& track, float step);
  bool FireEvents(Track& track, TrackEntry& e, float from, float to, bool first, bool includeEnd);
  void Retire(Track& track);
  void StartNext(Track& track, float leftover);

  std::shared_ptr<const SkeletonData> data_;
  const SkinData* skin_ = nullptr;
  std::deque<Track> tracks_;  // a deque: handlers may add tracks while one is being advanced
  // Entries replaced while a handler of theirs runs stay alive until the next update.
  std::vector<std::unique_ptr<TrackEntry>> retired_;
};

}  // namespace engine
