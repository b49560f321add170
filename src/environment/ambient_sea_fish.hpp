#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

// The sea levels' decoration fish: they drift, turn and stream past, and never act on the vehicle.

/// Drifts about its home; a lit one glows always, another lights up while the vehicle is inside.
class Jellyfish : public engine::Component {
public:
  float radius = 2;
  std::string move, shine1, shine2, shine3;
  bool isLighting = false;

  static void Describe(engine::Fields<Jellyfish>& f) {
    f.Add("radius", &Jellyfish::radius).Add("move", &Jellyfish::move).Add("shine1", &Jellyfish::shine1);
    f.Add("shine2", &Jellyfish::shine2).Add("shine3", &Jellyfish::shine3).Add("isLighting", &Jellyfish::isLighting);
  }
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  engine::Vec3 home() const { return home_; }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  engine::Vec3 home_{};
  engine::Vec3 target_{};
  float timer_ = 0;
  engine::Tween drift_;
};

/// Swims back and forth at a random speed and size, turning at obstacles.
class SwapFish : public engine::Component {
public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool swimsRight() const { return right_; }

private:
  int speed_ = 1;
  float size_ = 1;
  bool right_ = true;
};

/// Releases num copies of a fish, one every one or two seconds, at random heights above startPos.
class FishIncubator : public engine::Component {
public:
  int num = 100;
  engine::TemplateRef fish;
  engine::Vec2 startPos{};
  int height = 1;

  static void Describe(engine::Fields<FishIncubator>& f) {
    f.Add("num", &FishIncubator::num).Add("fish", &FishIncubator::fish).Add("startPos", &FishIncubator::startPos);
    f.Add("height", &FishIncubator::height);
  }
  void Update() override;
  int made() const { return made_; }

private:
  int made_ = 0;
  float timer_ = 0;
  float interval_ = 1;
};

/// Streams left at speed and starts again at StartX once past endX.
class FishMove : public engine::Component {
public:
  float speed = 2, endX = 0, StartX = 0;
  static void Describe(engine::Fields<FishMove>& f) {
    f.Add("speed", &FishMove::speed).Add("endX", &FishMove::endX).Add("StartX", &FishMove::StartX);
  }
  void Start() override;
  void Update() override;
};

}  // namespace dino
