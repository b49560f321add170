#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/routine.hpp"
#include "engine/tween/tween.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

/// StopMove: standing or rolling out. Brake: after a reversal or at the left limit; moves are refused
/// until the car has slowed down.
enum class CarDriveState : std::int32_t { StopMove = 0, LeftMove = 1, RightMove = 2, Brake = 3 };

/// The car of the land levels: a body on two wheel joints, driven by torque on the wheels while a
/// finger is held on one side of it, with a gun arm that lobs shots along the arc its aim dots show.
/// It plays its own engine, rotor and ground-rumble loops.
class Car : public Vehicle {
public:
  int leftLimit = -45;
  float bodyMaxEuler = 30;
  float linearDag = 1;
  float brakeDrage = 100;
  float slowDrage = 50;
  std::string carStartAudio;
  engine::Handle<engine::GameObject> massCenter;
  engine::Handle<engine::Rigidbody2D> frontWheel;
  engine::Handle<engine::Rigidbody2D> backWheel;
  engine::Handle<engine::Rigidbody2D> gunBody;
  engine::Handle<engine::WheelJoint2D> frontJoint;
  engine::Handle<engine::WheelJoint2D> backJoint;
  engine::Handle<engine::GameObject> mucus;
  engine::Handle<engine::SpriteRenderer> scar;
  engine::Handle<engine::HingeJoint2D> hinge;
  std::vector<engine::Handle<engine::GameObject>> fogs;
  engine::Handle<engine::SpringJoint2D> spring;
  bool brakingMode = false;
  bool onSand = true;
  bool inWater = false;
  float aimX = 0;
  float aimY = 0;
  int bodyTorque = 5;
  std::vector<std::string> fireClips{"car_launch01", "car_launch02", "car_launch03"};
  CarDriveState driveState = CarDriveState::StopMove;
  float wheelTorque = 0;
  engine::RoutineHandle filterRoutine;
  engine::Tween enginePitchTween;
  engine::Tween rotorPitchTween;
  engine::Tween rumbleFadeTween;

  static void Describe(engine::Fields<Car>& f) {
    DescribeVehicle(f);
    f.Add("leftLimit", &Car::leftLimit).Add("bodyMaxEuler", &Car::bodyMaxEuler).Add("linearDag", &Car::linearDag);
    f.Add("brakeDrage", &Car::brakeDrage).Add("slowDrage", &Car::slowDrage).Add("carStartAudio", &Car::carStartAudio);
    f.Add("massCenter", &Car::massCenter).Add("frontWheel", &Car::frontWheel).Add("backWheel", &Car::backWheel);
    f.Add("gunBody", &Car::gunBody).Add("frontJoint", &Car::frontJoint).Add("backJoint", &Car::backJoint);
    f.Add("mucus", &Car::mucus).Add("scar", &Car::scar).Add("hinge", &Car::hinge).Add("fogs", &Car::fogs);
    f.Add("onSand", &Car::onSand).Add("bodyTorque", &Car::bodyTorque).Add("fireClips", &Car::fireClips);
  }

  void Awake() override;

  void ShootAt(engine::Vec3 target, std::function<void()> onArrived) override;
  void AimAt(engine::Vec3 worldPoint) override;
  void Fire() override;
  void MoveStep() override;
  void StopMove() override;
  void IdleStep() override;
  void EnableMove() override;
  void DisableMove() override;
  void MoveTo(engine::Vec3 screenPoint) override;
  void BattleStep() override {}
  void OnAttacked(bool hit) override;
  void EnterPursuit() override;
  void EnterBattle() override;
  void EndBattle() override;
  void PlayFireSound() override;

  /// The swamp: heavy driving with a pushed body and its own angular drag.
  void SetBraking(bool on);
  void SetOnSand(bool sand);
  void SetInWater(bool water);
  bool IsOnSand() const { return onSand; }
  engine::AudioSource* PlayStartSound();
  void SetMucus(bool show);
  void ShowScar();
  void HideScar();
  /// The wheels' ground reports; the car takes no action on them.
  void SetAirborne(bool /*airborne*/) {}
  void UpdateEngineSound(bool moving);

  void BeginBrake();
  void PlayBrakeSounds();
  void FreezeWheels();
  void StopSpin();
  void FreezeForPursuit();
  void PlayFrightenReaction();
  void ForEachWheel(const std::function<void(engine::Rigidbody2D&)>& fn);

private:
  engine::Vec2 MassCenterLocal() const;
  void SetMassCenter(engine::Vec2 offset);
  void ShowFogs(bool show);
  /// Places the aim dots along the arc from the main muzzle to p.
  void LayAimDots(engine::Vec2 from, engine::Vec2 p);
  engine::Routine FreezeWheelsLater();
  engine::Routine CarLobShotRoutine(engine::Vec3 target, std::function<void()> onArrived);
  engine::Routine LowPassSweepRoutine(engine::Handle<engine::AudioSource> source, bool close);
  engine::RoutineHandle freezeLater_;
};

}  // namespace dino

template <> struct engine::EnumNames<dino::CarDriveState> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"StopMove", "LeftMove", "RightMove", "Brake"};
};
