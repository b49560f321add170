#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// An ammonite that swims and rests by turns and wraps round between two x bounds.
class Ammonites : public engine::Component {
public:
  std::string idle, move;
  float speed = 5;
  float left = 0, right = 0;

  static void Describe(engine::Fields<Ammonites>& f) {
    f.Add("idle", &Ammonites::idle).Add("move", &Ammonites::move).Add("speed", &Ammonites::speed);
    f.Add("left", &Ammonites::left).Add("right", &Ammonites::right);
  }
  void Awake() override;
  void Update() override;
  bool swimming() const { return swimming_; }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool swimming_ = false;
  float switchTimer_ = 0;
};

/// An ammonite of a row that a level sets moving: it swims left in a gentle wave and is gone past
/// minX.
class Ammonites2 : public engine::Component {
public:
  std::string idle, move;
  int minX = 90;
  float speed = 5;
  bool isMove = false;

  static void Describe(engine::Fields<Ammonites2>& f) {
    f.Add("idle", &Ammonites2::idle).Add("move", &Ammonites2::move).Add("minX", &Ammonites2::minX);
    f.Add("speed", &Ammonites2::speed).Add("isMove", &Ammonites2::isMove);
  }
  void Awake() override;
  void FixedUpdate() override;
  float currentSpeed() const { return currentSpeed_; }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  float currentSpeed_ = 5;
  bool rising_ = false;
  float waveTimer_ = 0;
};

}  // namespace dino
