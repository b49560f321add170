#include "core/stage_event.hpp"

#include <algorithm>

namespace dino {

namespace {
StageEvent::Token NextToken() {
  static StageEvent::Token next = 0;
  return ++next;
}
}  // namespace

StageEvent::Token StageEvent::Subscribe(Listener listener) {
  if (!listener) return 0;
  Token token = NextToken();
  entries_.push_back({token, std::move(listener)});
  return token;
}

void StageEvent::Unsubscribe(Token token) {
  if (token == 0) return;
  for (Entry& e : entries_)
    if (e.token == token) {
      // Marked only: a raise in progress walks this list by index.
      e.token = 0;
      e.listener = nullptr;
    }
  if (raising_ == 0) Compact();
}

void StageEvent::Raise(LevelStage stage) {
  ++raising_;
  // Those who subscribe during this raise are not part of it.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (entries_[i].token == 0) continue;
    // A copy: the listener may subscribe someone, which can move the list under it.
    Listener call = entries_[i].listener;
    call(stage);
  }
  if (--raising_ == 0) Compact();
}

std::size_t StageEvent::size() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.token != 0; }));
}

void StageEvent::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.token == 0; });
}

}  // namespace dino
