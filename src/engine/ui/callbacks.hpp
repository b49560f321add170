#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// The handlers of one widget event, run in the order they were added. Unlike engine::Event, a handler
/// removed while the event is being raised is not called later in that raise (a button's click may
/// unhook its siblings); a handler added while raising waits for the next raise.
template <class... Args>
class Callbacks {
public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](auto& h) { return h.first == id; });
  }
  void Clear() { handlers_.clear(); }
  std::size_t Count() const { return handlers_.size(); }

  void Raise(Args... args) {
    std::vector<int> ids;
    ids.reserve(handlers_.size());
    for (auto& h : handlers_) ids.push_back(h.first);
    for (int id : ids) {
      auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](auto& h) { return h.first == id; });
      if (it == handlers_.end()) continue;
      Handler fn = it->second;  // the handler may remove itself
      fn(args...);
    }
  }

private:
  int nextId_ = 1;
  std::vector<std::pair<int, Handler>> handlers_;
};

}  // namespace engine
