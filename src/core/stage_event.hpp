#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/level_stage.hpp"

namespace dino {

/// The level's stage changes as one ordered event: listeners are called in the order they
/// subscribed, after the hub has passed the stage to player, camera and level and changed the music.
/// A listener may subscribe or unsubscribe anyone (itself too) while the event is being raised: one
/// that unsubscribes is not called again, one that subscribes hears the next change first.
class StageEvent {
public:
  using Listener = std::function<void(LevelStage)>;
  /// Unique for the whole run, so a stale token never removes another level's listener. 0 is none.
  using Token = std::uint64_t;

  Token Subscribe(Listener listener);
  /// Unknown and spent tokens do nothing.
  void Unsubscribe(Token token);
  void Raise(LevelStage stage);
  std::size_t size() const;

private:
  struct Entry {
    Token token;
    Listener listener;
  };
  void Compact();
  std::vector<Entry> entries_;
  int raising_ = 0;  // nested raises: entries are only removed once the outermost ends
};

}  // namespace dino
