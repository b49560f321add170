#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A decorative boat on the sea floor: its bubbles and its idle sway start on their own.
class SpecialBoat : public engine::Component {
public:
  std::string bubble, idle;
  engine::Handle<engine::SkeletonAnimation> skeleton;

  static void Describe(engine::Fields<SpecialBoat>& f) {
    f.Add("bubble", &SpecialBoat::bubble).Add("idle", &SpecialBoat::idle).Add("skeleton", &SpecialBoat::skeleton);
  }
  void Start() override;
};

/// Turns its object steadily, clockwise for a positive speed (degrees per second).
class BubbleRotation : public engine::Component {
public:
  int speed = 20;

  static void Describe(engine::Fields<BubbleRotation>& f) { f.Add("speed", &BubbleRotation::speed); }
  void Update() override;
};

/// A rock arch that clanks when the submarine brushes it slowly and bangs when it runs into it.
class Arch : public engine::Component {
public:
  float triggerValue = 0.1f;
  std::string bang = "dt_08_04_bang";
  std::vector<std::string> pos{"dt_08_04_po01", "dt_08_04_po02"};

  static void Describe(engine::Fields<Arch>& f) {
    f.Add("triggerValue", &Arch::triggerValue).Add("bang", &Arch::bang).Add("pos", &Arch::pos);
  }
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace dino
