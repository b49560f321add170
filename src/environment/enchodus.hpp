#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

enum class EnchodusState { idle = 0, move = 1, chase = 2, leave = 3 };

/// A fanged predatory fish of the sea levels. It patrols between two x bounds until a level script
/// sets it on the submarine; then it homes in on a point near it, snapping with bite sounds, circles
/// round it, and when told to leave swims off to the left and is gone.
class Enchodus : public engine::Component {
public:
  int speed = 7;
  int left = 0, right = 0;  ///< patrol bounds in world x
  int end = 40;             ///< a leaving fish is gone at this x
  std::vector<std::string> biteClips{"piranha_bite1", "piranha_bite2", "piranha_bite3"};
  static constexpr float kSteerEvery = 0.5f;
  static constexpr float kSteerShare = 0.1f;
  static constexpr float kReach = 0.5f;    ///< the aim counts as reached this close
  static constexpr float kRechase = 5;     ///< circling, it chases again this far from the vehicle
  static constexpr float kTurnAround = 3;  ///< circling, it turns this far past the vehicle

  static void Describe(engine::Fields<Enchodus>& f) {
    f.Add("speed", &Enchodus::speed).Add("left", &Enchodus::left).Add("right", &Enchodus::right);
    f.Add("end", &Enchodus::end);
  }

  void Start() override;
  void FixedUpdate() override;

  /// Sets it on the player's vehicle, aiming at a point drawn once inside the unit circle round it.
  void Chase();
  /// Straightened at once, it faces left and swims off.
  void Leave();

  EnchodusState state() const { return state_; }
  engine::Vec3 offset() const { return offset_; }
  engine::GameObject* target() const { return target_.get(); }
  bool facingRight() const { return transform().localScale().x >= 0; }

private:
  void Face(bool right);
  void Swim(float distance);
  void ChaseStep(float t);

  EnchodusState state_ = EnchodusState::idle;
  float baseScale_ = 1;
  engine::Handle<engine::GameObject> target_;
  engine::Vec3 offset_{};
  float biteTimer_ = 0;
  float steerTimer_ = 0;
  engine::Tween rotation_;
};

}  // namespace dino
