#pragma once
#include <string>
#include <vector>

#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// The supporter of the third level. Its scripted deed is the charge at the stones the quake drops in
/// front of the car: it butts them away with its dome and stands there dizzy.
class BigPachycephalosaur : public SupporterController {
public:
  std::string idle, run, yell, yun, strike, runStrike, beAttacked;
  int power = 1000;                   ///< the push on each stone it butts
  std::string hitAction = "hit";      ///< the animation event that shows the struck stone's effect
  std::string hitAnim = "animation";  ///< played on hitSkeleton
  engine::Handle<engine::SkeletonAnimation> hitSkeleton;

  static void Describe(engine::Fields<BigPachycephalosaur>& f);

  void OnInit() override;
  /// Waits for its yell, not for the delay given.
  void EnterPursuit(engine::Vec3 target, float delay) override;
  void StopRunning() override;
  void Hop(float duration) override;
  void KnockBack(float distance) override;
  void Act() override;
  void OnEndBattle() override;
  void OnDestroy() override;

  /// The smash, for the level script to run: it charges the car's x, butts, and 2.5 s later the stones
  /// fly (each pushed (1, -1 or 0) × power and gone 1.5 s later), the driver cheers, and after its
  /// attack cry the level goes back to exploring.
  engine::Routine SmashStones(std::vector<engine::Handle<engine::Rigidbody2D>> stones);

private:
  static engine::Routine Smash(engine::Handle<BigPachycephalosaur> self,
                               std::vector<engine::Handle<engine::Rigidbody2D>> stones);
  void HearSmash();

  int smashHandler_ = -1;
  engine::Handle<engine::SkeletonAnimation> smashSource_;
};

}  // namespace dino
