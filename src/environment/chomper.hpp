#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/component.hpp"

namespace engine {
class ParticleSystem;
}

namespace dino {

/// Two canopy pieces around the chomper: the near one shows while the car is under it; once the car
/// has left, the far one is swapped in and the canopy stays open.
class Jungle : public engine::Component {
public:
  engine::Handle<engine::GameObject> shuGuan1, shuGuan2;

  static void Describe(engine::Fields<Jungle>& f) { f.Add("shuGuan1", &Jungle::shuGuan1).Add("shuGuan2", &Jungle::shuGuan2); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  /// Hides the far piece.
  void OpenCanopy();
};

/// A giant plant that chews while the car is near, swallows it when the level script says so and
/// carries it inside along its path to spit it out at the end. The car is hidden from 1/3 to 3/5 of
/// the ride and comes out at its full size.
class Chomper : public engine::Component {
public:
  std::string idle, eat, loop;
  int time = 2;  ///< seconds of the ride
  std::vector<engine::Handle<engine::GameObject>> paths;
  engine::Handle<Jungle> jungle;

  static void Describe(engine::Fields<Chomper>& f) {
    f.Add("idle", &Chomper::idle).Add("eat", &Chomper::eat).Add("loop", &Chomper::loop).Add("time", &Chomper::time);
    f.Add("paths", &Chomper::paths).Add("jungle", &Chomper::jungle);
  }

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// Takes the car in; burst plays when it comes out (may be none). The ride ends in Exploration.
  void SwallowVehicle(engine::ParticleSystem* burst);

  bool triggered() const { return triggered_; }
  bool chewing() const { return chewing_; }

private:
  void RideStep(engine::GameObject* car);
  void RideEnd(engine::ParticleSystem* burst);

  engine::Handle<engine::SkeletonAnimation> skeleton_;
  float swallowTimer_ = 0;
  float chewTimer_ = 0;
  bool triggered_ = false;
  bool chewing_ = false;
  bool hidden_ = false;
};

}  // namespace dino
