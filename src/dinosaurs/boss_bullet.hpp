#pragma once
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// The bubble a sea boss spits at the vehicle. It flies along its own right axis; a striking one
/// that reaches the vehicle reports one strike. Every end it makes for itself bursts, wherever it
/// happens: a strike, its life running out, leaving the view. Only the scene's own end makes none.
class BossBullet : public engine::Component {
public:
  float speed = 5;                  ///< units per second
  float liftTime = 5;               ///< seconds of life
  std::vector<engine::Vec2> curve;  ///< speed factor over age: (seconds, factor) keys; none: 1
  engine::TemplateRef baozha;       ///< the burst effect

  bool canStrike = true;
  float age = 0;

  static void Describe(engine::Fields<BossBullet>& f) {
    f.Add("speed", &BossBullet::speed).Add("liftTime", &BossBullet::liftTime).Add("curve", &BossBullet::curve);
    f.Add("baozha", &BossBullet::baozha);
  }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnBecameInvisible() override;

  /// Set by the boss right after creating the bullet.
  void Arm(bool strikes) { canStrike = strikes; }
  /// The curve at an age, linear between keys and held beyond them.
  float SpeedFactor(float at) const;
  bool burst() const { return burst_; }

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }

private:
  void BurstAndDestroy();
  bool burst_ = false;
};

}  // namespace dino
