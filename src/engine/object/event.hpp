#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A multicast callback list: handlers run in the order they were added. A handler removed while the
/// event is raised is not called later in that raise (a button's click may unhook its siblings); a
/// handler added while raising waits for the next raise.
template <class... Args>
class Event {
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
  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  void Raise(Args... args) const {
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
  void operator()(Args... args) const { Raise(args...); }

private:
  int nextId_ = 1;
  std::vector<std::pair<int, Handler>> handlers_;
};

}  // namespace engine
