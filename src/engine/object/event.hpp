#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A multicast callback list: handlers run in the order they were added. A handler may add or remove
/// handlers while the event is raised; those changes apply from the next raise on.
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
    auto copy = handlers_;
    for (auto& [id, fn] : copy) fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

private:
  int nextId_ = 1;
  std::vector<std::pair<int, Handler>> handlers_;
};

}  // namespace engine
