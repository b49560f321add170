#pragma once
#include <string>

#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// The supporter of the sixth level. Its scripted deed: it walks out onto the road and takes the
/// meteorite the boss butted, which leaves it dizzy and breaks the rock apart.
class BigMaiasaura : public SupporterController {
public:
  std::string idle, run, standup, gasp, tail, dizzy, beattacked;
  int speed = 3;         ///< units per second of its walk out
  bool walking = false;  ///< it walks right in every physics step

  static void Describe(engine::Fields<BigMaiasaura>& f);

  void OnInit() override;
  void Show() override;
  /// Waits for its yell, not for the delay given.
  void EnterPursuit(engine::Vec3 target, float delay) override;
  void StopRunning() override;
  void Hop(float duration) override;
  void KnockBack(float distance) override;
  void Act() override;
  void OnEndBattle() override;
  void OnDestroy() override;

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// Waits 0.1 s, then switches off every 2D collider under the object.
  engine::Routine DisableCollidersLater(engine::Handle<engine::GameObject> object);

private:
  void HearSteps();
  int stepHandler_ = -1;
  engine::Handle<engine::SkeletonAnimation> stepSource_;
};

}  // namespace dino
