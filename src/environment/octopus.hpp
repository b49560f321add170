#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "vehicles/vehicle_props.hpp"

namespace dino {

/// A scripted sea ambush: on the level script's call the submarine is pulled to the hold point in
/// front of a cave, the octopus comes out and holds it, and the child's taps (counted by the
/// submarine) set it free; then the octopus withdraws and the level is back in Exploration.
class Octopus : public OctopusHold {
public:
  std::string appear, shake, disappear;
  engine::Handle<engine::SpriteRenderer> cave;
  engine::Handle<engine::GameObject> submarine;  ///< the hold point
  static constexpr int kFrontOrder = 16, kBehindOrder = 6;
  static constexpr float kPullTime = 1.5f;

  static void Describe(engine::Fields<Octopus>& f) {
    f.Add("appear", &Octopus::appear).Add("shake", &Octopus::shake).Add("disappear", &Octopus::disappear);
    f.Add("cave", &Octopus::cave).Add("submarine", &Octopus::submarine);
  }

  void Start() override;

  /// Starts the ambush: the submarine is pulled to the hold point and held there.
  void Catch();
  /// The level script's name for the same call.
  void Grab() { Catch(); }
  /// One counted struggle.
  void Wriggle();
  /// The submarine broke free.
  void LetGo();

  void Shake() override { Wriggle(); }
  void Release() override { LetGo(); }

  bool holding() const { return holding_; }
  bool pulling() const { return pulling_; }

private:
  void OnPulled();
  void ShowOctopus(bool shown);
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool pulling_ = false;
  bool holding_ = false;
};

}  // namespace dino
