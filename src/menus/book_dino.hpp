#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A live figure in the dinosaur book: idles while shown and yells when tapped.
class BookDino : public engine::Component {
public:
  std::string yell = "yell", idle = "idle";
  std::vector<std::string> sounds;

  static void Describe(engine::Fields<BookDino>& f) {
    f.Add("yell", &BookDino::yell).Add("idle", &BookDino::idle).Add("sounds", &BookDino::sounds);
  }

  void Awake() override;
  void SetCurrent(bool current);
  void OnTap();
  bool busy() const { return busy_; }

private:
  engine::SkeletonAnimation* Skeleton() const { return skeleton_.get(); }

  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool busy_ = false;
};

}  // namespace dino
