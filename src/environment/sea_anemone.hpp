#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collider2d.hpp"

namespace dino {

/// One animated anemone of a bed: it shrinks when the submarine touches it or the bed catches the
/// submarine, and opens again when it leaves or the bed throws it out. Touches count only once the
/// bed has thrown the submarine (its own collider is off until then).
class Anemone : public engine::Component {
public:
  std::string idle, shrink1, shrink2, shrink3;
  std::vector<std::string> _ShrinkClips{"dt_09_07_01", "dt_09_07_02", "dt_09_07_03"};
  std::vector<std::string> _OpenClips{"dt_09_08_01", "dt_09_08_02", "dt_09_08_03"};

  static void Describe(engine::Fields<Anemone>& f) {
    f.Add("idle", &Anemone::idle).Add("shrink1", &Anemone::shrink1).Add("shrink2", &Anemone::shrink2);
    f.Add("shrink3", &Anemone::shrink3);
  }

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void Shrink();
  void Open();
  /// Its collider on: from now on touches make it shrink and open.
  void EnableTouch();
  bool touchable() const;

private:
  engine::Handle<engine::Collider2D> collider_;
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

/// A bed of sea anemones: the submarine that swims in sinks into it and loses control; after it has
/// stayed inside for a second in all, the bed throws it out along a curved path and control returns.
/// The bed acts once.
class SeaAnemone : public engine::Component {
public:
  std::vector<engine::Handle<engine::GameObject>> paths;
  std::vector<engine::Handle<Anemone>> anemones;
  bool _Thrown = false;
  float _StayTime = 0;
  static constexpr float kHoldTime = 1;
  static constexpr float kSink = 2.5f;
  static constexpr float kThrowTime = 2;

  static void Describe(engine::Fields<SeaAnemone>& f) {
    f.Add("paths", &SeaAnemone::paths).Add("anemones", &SeaAnemone::anemones);
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  bool throwing() const { return throwing_; }

private:
  void Throw(engine::GameObject& thrown);
  bool throwing_ = false;
};

}  // namespace dino
