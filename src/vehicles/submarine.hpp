#pragma once
#include "engine/anim/clip_animator.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "vehicles/arm.hpp"
#include <string>
#include <vector>

#include "engine/time/routine.hpp"
#include "engine/tween/tween.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

class Arm;
class CoralHold;
class OctopusHold;

/// The vehicle of the sea levels: swims toward the touched point by force, turns smoothly, tilts at
/// most bodyMaxEuler, swings its claw arm on a change of direction and fires straight along its aim
/// dots. An octopus holds it until enough taps; a long coral while a finger is held.
class Submarine : public Vehicle {
public:
  engine::Handle<Arm> arm;
  std::string armIdle, armForward, armBackward, armAttack;
  float rotateSmooth = 0.1f;
  float bodyMaxEuler = 30;
  float armMaxEuler = 45;
  int breakNum = 3;
  engine::Handle<engine::GameObject> point;
  engine::Handle<engine::GameObject> gunOffset;
  /// Where ink fish cling and where the coral wraps.
  std::vector<engine::Handle<engine::GameObject>> inkPos;
  engine::Handle<engine::SkeletonAnimation> subSkeleton;
  engine::Handle<engine::SkeletonAnimation> armSkeleton;
  engine::Handle<engine::ParticleSystem> Bubble;
  bool heldByOctopus = false;
  int breakTaps = 0;
  float tapCooldown = 0;
  float armTurnInterval = 2;
  float armTurnTimer = 0;
  float waterHeight = 9;
  engine::Handle<engine::ClipAnimator> swayAnimation;
  engine::Handle<OctopusHold> octopus;
  engine::Handle<CoralHold> coral;
  std::vector<std::string> fireClips{"submarine_launch01", "submarine_launch02", "submarine_launch03"};
  engine::Handle<engine::AudioSource> bubbleSource;
  engine::Tween bubbleFade;

  static void Describe(engine::Fields<Submarine>& f) {
    DescribeVehicle(f);
    f.Add("arm", &Submarine::arm).Add("rotateSmooth", &Submarine::rotateSmooth);
    f.Add("bodyMaxEuler", &Submarine::bodyMaxEuler).Add("armMaxEuler", &Submarine::armMaxEuler);
    f.Add("breakNum", &Submarine::breakNum).Add("point", &Submarine::point).Add("gunOffset", &Submarine::gunOffset);
    f.Add("inkPos", &Submarine::inkPos).Add("subSkeleton", &Submarine::subSkeleton);
    f.Add("armSkeleton", &Submarine::armSkeleton).Add("Bubble", &Submarine::Bubble);
    f.Add("fireClips", &Submarine::fireClips);
  }

  void Start() override;
  void Update() override;

  void ShootAt(engine::Vec3 target, std::function<void()> onArrived) override;
  void AimAt(engine::Vec3 worldPoint) override;
  void Fire() override;
  void MoveStep() override;
  void StopMove() override;
  void IdleStep() override;
  void EnableMove() override;
  void DisableMove() override;
  void MoveTo(engine::Vec3 screenPoint) override;
  void BattleStep() override;
  void OnAttacked(bool hit) override;
  void EnterPursuit() override;
  void EnterBattle() override;
  void EndBattle() override;
  void PlayFireSound() override;

  /// The dive-in at the start of a sea level: the body rests while the engine fades in over duration.
  void StartDive(float duration);
  void Launch(float duration) { StartDive(duration); }
  void EnablePhysics();
  void BeginOctopusHold(OctopusHold* holder);
  void BreakFreeTap();
  void EndBreakFreeTap();
  void BeginCoralHold(CoralHold* holder);
  void StruggleTap(bool pressed);
  void Frighten();
  void FrightenRetreat();
  void SetBubbleLoop(bool on);
  void ResumeSway();
  void TurnArm(bool forward);
  void PlayArmAttack();
  /// ResumeSway calls scheduled and still waiting.
  std::size_t pendingSwayCalls() const { return swayCalls_.size(); }

private:
  bool Slowed() const { return leftMaxSpeed < maxSpeed || rightMaxSpeed < maxSpeed; }
  void SetBubbleTrail(bool on);
  void SetHullSpeed(float timeScale);
  void SetSwaySpeed(float speed);
  /// Retunes the engine loop; then, when given, plays the clip once the tween ends.
  void EnginePitch(float to, float seconds, const char* thenPlay = nullptr);
  void StopBug();
  void ScheduleResumeSway();
  void CancelResumeSway();
  void LayAimDots(engine::Vec3 end);
  engine::Routine ResumeSwayLater();
  engine::Routine ArmTurnRoutine(std::string name);
  engine::Routine SubmarineAimShotRoutine(engine::Vec3 target, std::function<void()> onArrived);
  std::vector<engine::RoutineHandle> swayCalls_;
};

/// The submarine's lamp: on below y = -deepth, with the sonar sound.
class FrontLight : public engine::Component {
public:
  std::string lightOn, lightOff;
  int deepth = 11;
  engine::Handle<engine::SkeletonAnimation> lightSkeleton;
  bool isOn = false;

  static void Describe(engine::Fields<FrontLight>& f) {
    f.Add("lightOn", &FrontLight::lightOn).Add("lightOff", &FrontLight::lightOff).Add("deepth", &FrontLight::deepth);
    f.Add("lightSkeleton", &FrontLight::lightSkeleton);
  }
  void Update() override;
};

}  // namespace dino
