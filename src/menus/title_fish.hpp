#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// A fish of the title water swimming to and fro between two marks.
class TitleFish : public engine::Component {
public:
  engine::Handle<engine::GameObject> left, right;

  static void Describe(engine::Fields<TitleFish>& f) { f.Add("left", &TitleFish::left).Add("right", &TitleFish::right); }

  void Start() override;
  void FixedUpdate() override;
  bool movingRight() const { return movingRight_; }
  float swimSpeed() const { return speed_; }

private:
  void Face(bool right);
  bool movingRight_ = true;
  float speed_ = 1;
  float scale_ = 1;
};

/// A fish that leaps out of the title water every three to five seconds.
class TitleFlyFish : public engine::Component {
public:
  std::string swim, jump;

  static void Describe(engine::Fields<TitleFlyFish>& f) { f.Add("swim", &TitleFlyFish::swim).Add("jump", &TitleFlyFish::jump); }

  void FixedUpdate() override;
  int interval() const { return interval_; }

private:
  float timer_ = 0;
  int interval_ = 0;
  bool found_ = false;
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace dino
