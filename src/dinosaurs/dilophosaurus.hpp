#pragma once
#include <functional>
#include <string>

#include "dinosaurs/land_boss.hpp"
#include "engine/anim/skeleton_animation.hpp"

namespace dino {

/// The land boss of the second level, chasing a SmallAnkylosaurus beside a BigAnkylosaurus. On top of
/// the land bosses' charge it pecks (its strike shows a hit effect on the car's side or the
/// supporter's), spits venom where the level script aims it, and from its third survived hit on runs
/// at its targets enraged.
class Dilophosaurus : public LandBoss {
public:
  std::string peck, spit;
  engine::TemplateRef venom;              ///< the ball it spits
  engine::Handle<engine::GameObject> mouth;  ///< where the ball leaves
  std::string hitAction = "hit";          ///< the animation event that shows the hit effect
  std::string spitAction = "spit";        ///< the animation event that lets the ball go
  std::string hitAnim = "animation";      ///< played on the hit-effect skeletons
  engine::Handle<engine::SkeletonAnimation> hitSkeleton1;  ///< the hit effect at the car
  engine::Handle<engine::SkeletonAnimation> hitSkeleton2;  ///< the hit effect at the supporter

  Dilophosaurus();
  static void Describe(engine::Fields<Dilophosaurus>& f);

  void OnPlayerContact(engine::GameObject* vehicle) override;

  /// Sand (true) or grass (false) under its feet.
  void SetSandFootsteps(bool sand) { SetSandGround(sand); }
  /// Where the next ball it spits flies, what runs when it lands (may be empty), and whether it is
  /// meant for a dinosaur rather than the car.
  void SetVenomTarget(engine::Vec3 point, std::function<void()> onLanded, bool atDinosaur);
  /// Seconds a ball flies at the car, from the ball's own settings.
  float VenomFlyTime();
  void PlayHitVoice() { PlayHitCry(); }
  void DefeatRoar() { PlayOnSelf(profile.clips.defeatRoar); }
  void CounterRoar() { PlayOnSelf(profile.clips.counterRoar); }
  void Vanish() { gameObject().SetActive(false); }

protected:
  void ScarePrey() override;
  SupporterController* AcceptSupporter(SupporterController* candidate) override;
  void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
  void SpitVenom();

  engine::Vec3 venomTarget_{};
  std::function<void()> venomLanded_;
  bool venomAtDinosaur_ = false;
  float venomFlyTime_ = -1;  // read from the template once
};

}  // namespace dino
