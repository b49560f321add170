#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/tween.hpp"
#include "environment/water.hpp"

namespace dino {

/// The launch of a sea level: it lowers the submarine from the start along its path into the water
/// over the level's startTime while the submarine's engine fades in. The level's start clip switches
/// it on at the moment of launch (it waits switched off in the scene).
class ScrewAnim : public engine::Component {
public:
  std::vector<engine::Handle<engine::GameObject>> paths;
  engine::Handle<engine::GameObject> spray;
  /// The sea the submarine dives into, or none.
  engine::Handle<Water> water;

  static void Describe(engine::Fields<ScrewAnim>& f) {
    f.Add("paths", &ScrewAnim::paths).Add("spray", &ScrewAnim::spray).Add("water", &ScrewAnim::water);
  }

  void Start() override;
  void OnEnable() override;

  /// Shows the spray.
  void SetAnimationName();
  /// Launches the submarine tagged "Player" along the path, splashing the water where it goes in; a log
  /// line and nothing without one.
  void StartLaunch();
  bool launched() const { return launched_; }

private:
  void SplashWhenUnder(engine::Tween& dive, engine::GameObject* player);

  std::vector<engine::Vec3> points_;
  bool launched_ = false;
};

}  // namespace dino
