#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// A small fish of a shoal: swims left and right inside its rectangle, flees up or down at double
/// speed while the vehicle passes through it, and calms down half a second after it has gone.
class RedFish : public engine::Component {
public:
  int orderLayer = 0;
  int moveSpeed = 3;
  engine::Vec2 rightup{};
  engine::Vec2 leftdown{};
  static constexpr float kCalmDelay = 0.5f;

  template <class T> static void DescribeRedFish(engine::Fields<T>& f) {
    f.Add("orderLayer", &T::orderLayer).Add("moveSpeed", &T::moveSpeed).Add("rightup", &T::rightup);
    f.Add("leftdown", &T::leftdown);
  }
  static void Describe(engine::Fields<RedFish>& f) { DescribeRedFish(f); }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void SwimStep(float t);
  void CalmDown();
  int currentSpeed() const { return speed_; }
  int direction() const { return vertical_; }
  bool swimsRight() const { return right_; }

protected:
  virtual void VerticalStep(float t);
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  int frightenedSpeed_ = 2;

private:
  bool right_ = true;
  int vertical_ = 0;
  int speed_ = 3;
  float home_ = 0;
  float base_ = 1;
  unsigned calmCall_ = 0;  // only the latest leave's calm-down runs after a new fright
};

/// A red fish that leaps now and then when it is near the top of its rectangle.
class FlyingFish : public RedFish {
public:
  std::string swim = "01-swim";
  std::string jump = "02-jump";

  static void Describe(engine::Fields<FlyingFish>& f) {
    DescribeRedFish(f);
    f.Add("swim", &FlyingFish::swim).Add("jump", &FlyingFish::jump);
  }

protected:
  void VerticalStep(float t) override;

private:
  float interval_ = 5;
  float timer_ = 0;
};

/// Fills its rectangle with num copies of a red fish.
class RedFishIncubator : public engine::Component {
public:
  int num = 50;
  engine::TemplateRef fish;
  engine::Vec2 rightup{};
  engine::Vec2 leftdown{};

  static void Describe(engine::Fields<RedFishIncubator>& f) {
    f.Add("num", &RedFishIncubator::num).Add("fish", &RedFishIncubator::fish);
    f.Add("rightup", &RedFishIncubator::rightup).Add("leftdown", &RedFishIncubator::leftdown);
  }
  void Start() override;
};

}  // namespace dino
