#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/render/particle_system.hpp"

namespace dino {

// Sea decoration that wakes up when the submarine comes near.

/// Opens its jaws at the submarine, follows it with one part, and bites when it leaves.
class Crocodile : public engine::Component {
public:
  std::string close, open, bite;
  engine::Handle<engine::GameObject> point;  ///< the part that turns towards the submarine
  std::vector<std::string> openClips{"dt_04_08_01", "dt_04_08_02", "dt_04_08_03"};
  std::vector<std::string> closeClips{"dt_04_09_01", "dt_04_09_02", "dt_04_09_03"};

  static void Describe(engine::Fields<Crocodile>& f) {
    f.Add("close", &Crocodile::close).Add("open", &Crocodile::open).Add("bite", &Crocodile::bite);
    f.Add("point", &Crocodile::point);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnAnimationEvent(const engine::AnimationEvent& e);
  engine::GameObject* target() const { return target_.get(); }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  engine::Handle<engine::GameObject> target_;
  engine::Vec3 home_{};
  int handler_ = -1;
};

/// Opens as the submarine comes in, turns its eyes after it and winks with a sound every few seconds.
class Eyeball : public engine::Component {
public:
  std::string open, wink, close;
  std::vector<engine::Handle<engine::GameObject>> eyes;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  static constexpr const char* kWinkClip = "dt_08_01";
  static constexpr float kWinkGap = 3;

  static void Describe(engine::Fields<Eyeball>& f) {
    f.Add("open", &Eyeball::open).Add("wink", &Eyeball::wink).Add("close", &Eyeball::close);
    f.Add("eyes", &Eyeball::eyes).Add("skeleton", &Eyeball::skeleton);
  }

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  float timer() const { return timer_; }

private:
  float timer_ = 0;
  engine::Handle<engine::GameObject> target_;
};

/// Flashes once in a while as long as the submarine is inside it.
class Pearl : public engine::Component {
public:
  std::string idle, bling;
  static constexpr float kRest = 4.4f;

  static void Describe(engine::Fields<Pearl>& f) { f.Add("idle", &Pearl::idle).Add("bling", &Pearl::bling); }

  void Start() override;
  void OnDestroy() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnAnimationEvent(const engine::AnimationEvent& e);
  bool busy() const { return busy_; }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool busy_ = false;
  int handler_ = -1;
};

/// A wreck that gives off bubbles while the submarine is inside it.
class Shipwrecks : public engine::Component {
public:
  engine::Handle<engine::ParticleSystem> buble;

  static void Describe(engine::Fields<Shipwrecks>& f) { f.Add("buble", &Shipwrecks::buble); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace dino
