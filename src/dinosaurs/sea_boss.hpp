#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dinosaurs/boss_controller.hpp"
#include "engine/render/particle_system.hpp"

namespace engine {
struct AnimationEvent;
}

namespace dino {

class BossBullet;

/// The clips a sea boss plays; each species fills them in its constructor.
struct SeaBossClips {
  std::string swimLoop;               ///< looping on itself: full volume in the pursuit, half in battle
  std::string roar;                   ///< at the battle place, in the scripted roar, after the last hit
  std::vector<std::string> hitCries;  ///< one at random per hit
  std::string defeatVoice;            ///< the cry of the last hit
  std::string tailSwing;              ///< on itself as the tail strike starts
  std::string tailImpact = "submarine_hit_tail";  ///< through the audio manager at the hitAction event
  std::string bubbleAttack = "sk_bubble_attack";  ///< on itself, bubbleDelay after a survived hit
};

/// The numbers in which the sea bosses' battles differ.
struct SeaBossTiming {
  float pursuitBob = 1;          ///< units per second up or down in the pursuit
  float patrolDrift = 1;         ///< units per second left or right on patrol
  float rushAimDrop = 1.5f;      ///< a rush aims this far below the vehicle
  float strikeWindup = 0.6f;     ///< seconds from the tail swing to the impact
  float softStrike = 0.5f;       ///< share of power in a soft strike
  float strikeTilt = -15;        ///< degrees the struck vehicle turns to
  float strikeTiltTime = 0.25f;  ///< seconds of that turn
  float bubbleDelay = 1;         ///< seconds from a survived hit to the bubble-attack clip
  float homeReach = 0.2f;        ///< back at the rush origin within this many units
  float exitTime = 4;            ///< seconds of the defeat exit, at rushSpeed
  float tiltLimitX = 520;        ///< left of this x the pursuit points the body at the prey
  int defeatSortingOrder = 7;    ///< the defeated boss swims in front of the vehicle
};

/// Where one sea boss's battle differs in kind rather than in numbers.
struct SeaBossTraits {
  bool rushOnMiss = true;    ///< a volley that misses it on patrol provokes a rush at once
  bool sharedTarget = true;  ///< bubbles and tail strikes alternate one full/soft flag (targetPlayer)
};

/// The shared core of the sea bosses: the swim to the battle place, the patrol of a rectangle, the
/// rush at the vehicle after the attack timer (or a missed volley), the tail strike that pushes the
/// vehicle and reports one strike result, the swim back to where the rush began, the bubble answer to
/// a hit, and the roar and run-off at defeat that end the battle. A species sets its clips, timing and
/// traits in its constructor and overrides the few hooks where it truly behaves apart.
class SeaBoss : public BossController {
public:
  std::string swim, yell, rush, hit, attack, tail;
  engine::TemplateRef bossBullet;
  engine::Handle<engine::GameObject> mouth;
  engine::Vec2 leftDown{};
  engine::Vec2 rightUp{};
  int heightLimit = 3;
  std::string hitAction = "hit";     ///< the animation event at which the tail lands
  std::string fireAction = "attack";  ///< the animation event that fires a bubble
  engine::Handle<engine::ParticleSystem> bubble;

  bool bobUp = true;           ///< pursuit bob and vertical patrol: up
  bool driftLeft = true;       ///< horizontal patrol: left
  bool bubbleStrikes = false;  ///< the next bubble's flag, when the traits keep it apart
  SeaBossClips clips;
  SeaBossTiming timing;
  SeaBossTraits traits;

  template <class T> static void DescribeSeaBoss(engine::Fields<T>& f) {
    DescribeBoss(f);
    f.Add("swim", &T::swim).Add("yell", &T::yell).Add("rush", &T::rush).Add("hit", &T::hit);
    f.Add("attack", &T::attack).Add("tail", &T::tail).Add("bossBullet", &T::bossBullet).Add("mouth", &T::mouth);
    f.Add("leftDown", &T::leftDown).Add("rightUp", &T::rightUp).Add("heightLimit", &T::heightLimit);
    f.Add("hitAction", &T::hitAction).Add("fireAction", &T::fireAction).Add("bubble", &T::bubble);
  }
  static void Describe(engine::Fields<SeaBoss>& f) { DescribeSeaBoss(f); }

  void OnDestroy() override;

  void SetStage(LevelStage newStage) override;
  /// Faces the vehicle and roars, sets CrossShow, and ends once the roar has played out.
  engine::Routine PerformScriptedAction(BossCallback before, BossCallback after) override;
  void PursuitStep() override;
  void UpdateMove() override;
  void UpdateHit() override;
  void UpdateRush() override;
  void UpdateCounter() override;
  void UpdateDefeat() override;
  void UpdateGoBack() override;
  void Tick(float dt) override;
  void OnAttackTimer() override;
  void OnHit(bool struck) override;
  void OnPlayerContact(engine::GameObject* vehicle) override;

  /// One hit cry at random on itself; onEnd when it has played (at once when there is none).
  void PlayHitVoice(std::function<void()> onEnd = nullptr);
  /// A bubble from the mouth, armed with the next strike flag; nullptr without a bubble template.
  BossBullet* FireBubble();
  /// The animation on track 0 as the battle reads it. Without a rig a one-shot counts as played at
  /// once, so the last looping animation asked for is what shows and no state waits for ever.
  const std::string& Showing() const;

protected:
  virtual void OnAnimationEvent(const engine::AnimationEvent& e);
  /// Arrived at battlePos: faces the level's battle place and roars.
  virtual void OnBattlePositionReached();
  /// The flag of the next attack of that kind (true: full), flipped for the one after.
  bool NextStrike(bool isBubble);
  engine::Routine TailStrikeRoutine();
  void Show(const std::string& name, bool loop);
  void Queue(const std::string& name, bool loop);
  void StartRush();
  /// Its right axis along d; nothing for a zero d.
  void PointRight(engine::Vec2 d);
  /// Faces along d: the art's head points along −right.
  void FaceAlong(engine::Vec2 d) { PointRight(-d); }
  engine::Vec3 VehiclePosition() const;
  void SwimLoop(float volume);

private:
  void SwimToBattlePos();
  void RoarAtVehicle();
  void ExitPastVehicle();

  int eventHandler_ = -1;
  engine::Handle<engine::SkeletonAnimation> eventSource_;
  std::string lastLoop_;
};

}  // namespace dino
