#pragma once
#include <string>

#include "dinosaurs/land_boss.hpp"
#include "engine/anim/skeleton_animation.hpp"

namespace dino {

/// The land boss of the third level, chasing a SmallPachycephalosaur beside a BigPachycephalosaur.
/// On top of the land bosses' charge it stomps when the level's ground gives way, shows a strike
/// effect on the car's side or the supporter's, roars its battle entry at the prey, and after every
/// third survived hit charges back with a roar that blows the player's shots away.
class Carnotaurus : public LandBoss {
public:
  std::string stomp;
  std::string hitAction = "hit";      ///< the animation event that shows the strike effect
  std::string hitAnim = "animation";  ///< played on the strike-effect skeletons
  engine::Handle<engine::SkeletonAnimation> hitSkeleton1;  ///< the strike effect at the car
  engine::Handle<engine::SkeletonAnimation> hitSkeleton2;  ///< the strike effect at the supporter

  Carnotaurus();
  static void Describe(engine::Fields<Carnotaurus>& f);

  void OnPlayerContact(engine::GameObject* vehicle) override;
  /// The battle entry's roar sounds on the prey, which it is meant for.
  void Roar() override;

  /// Stomps on the spot, facing the car, while the level's ground gives way.
  void Stomp();
  void PlayJumpSound();
  void PlayHitVoice() { PlayHitCry(); }
  void DefeatRoar() { PlayOnSelf(profile.clips.defeatRoar); }
  void CounterRoar() { PlayOnSelf(profile.clips.counterRoar); }
  void Vanish() { gameObject().SetActive(false); }
  void PreyStandVoice();

protected:
  void ScarePrey() override;
  SupporterController* AcceptSupporter(SupporterController* candidate) override;
  void OnAnimationEvent(const engine::AnimationEvent& e) override;
};

}  // namespace dino
