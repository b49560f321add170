#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "vehicles/vehicle_buff.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace dino {

class Driver;
class PlayerController;

/// Base of the player's car and submarine. PlayerController and the level scripts drive a vehicle
/// only through the virtual operations below (in slot order), which are empty here; the base holds
/// the tuning, the fire cool-down and the one power-up the vehicle may hold.
class Vehicle : public engine::Component {
public:
  // Driver animation names, copied from the driver once it exists.
  std::string drive, idle, frighten, focus, frown, cheer1, cheer2, brake, start, retreat;
  float minSpeed = 0.5f;
  float maxSpeed = 5;
  float acceleration = 50;
  float disengagement = 1.5f;
  /// Aim dots along a shot's predicted path; each carries a sprite renderer.
  std::vector<engine::Handle<engine::GameObject>> aims;
  /// Shot origins: 0 is the main one, 1 and 2 serve the division power-up.
  std::vector<engine::Handle<engine::GameObject>> muzzle;
  engine::Handle<engine::GameObject> gun;
  engine::Handle<engine::GameObject> driverPos;
  engine::TemplateRef bullet;
  float bulletCD = 1.5f;
  float rightMaxSpeed = 5;
  float leftMaxSpeed = 5;
  engine::Handle<engine::SkeletonAnimation> driverSkeleton;
  int fireNum = 1;
  bool isHuge = false;
  bool isGuide = false;
  bool isAnaesthesia = false;
  std::string driverId = "driver1";
  engine::Handle<Driver> driver;
  bool inBattle = false;
  bool canFire = true;
  bool movingRight = true;
  bool isMoving = false;
  engine::Vec2 cameraOffset{};
  engine::Vec3 targetPoint{};
  engine::Vec3 battlePoint{};
  engine::Handle<PlayerController> controller;
  engine::Handle<engine::Collider2D> bodyCollider;
  engine::Handle<engine::Rigidbody2D> body;
  std::vector<std::unique_ptr<VehicleBuff>> buffs;
  std::vector<engine::Handle<engine::SpriteRenderer>> aimDots;
  bool coolingDown = false;

  template <class T> static void DescribeVehicle(engine::Fields<T>& f) {
    f.Add("minSpeed", &T::minSpeed).Add("maxSpeed", &T::maxSpeed).Add("acceleration", &T::acceleration);
    f.Add("disengagement", &T::disengagement).Add("bulletCD", &T::bulletCD).Add("driverId", &T::driverId);
    f.Add("aims", &T::aims).Add("muzzle", &T::muzzle).Add("gun", &T::gun).Add("driverPos", &T::driverPos);
    f.Add("bullet", &T::bullet);
  }
  static void Describe(engine::Fields<Vehicle>& f) { DescribeVehicle(f); }

  void Awake() override;

  // The virtual operations, in slot order.
  virtual void Prepare() {}
  virtual void ShootAt(engine::Vec3 /*target*/, std::function<void()> /*onArrived*/) {}
  virtual void AimAt(engine::Vec3 /*worldPoint*/) {}
  virtual void Fire() {}
  virtual void MoveStep() {}
  virtual void StopMove() {}
  virtual void IdleStep() {}
  virtual void EnableMove() {}
  virtual void DisableMove() {}
  virtual void MoveTo(engine::Vec3 /*screenPoint*/) {}
  virtual void BattleStep() {}
  virtual void OnAttacked(bool /*hit*/) {}
  virtual void EnterPursuit() {}
  virtual void EnterBattle() {}
  virtual void EndBattle() {}
  virtual void PlayFireSound() {}

  Driver* GetDriver() const;
  engine::Rigidbody2D* GetBody() const;
  /// Stage OnStage: the controller takes over and the vehicle's collider comes on.
  void SetController(PlayerController* player);
  void SetInBattle(bool on) { inBattle = on; }
  void SetTargetPoint(engine::Vec3 point) { targetPoint = point; }
  /// Holds at most one power-up: the one held is dropped (its kind given back) first.
  void AddBuff(std::unique_ptr<VehicleBuff> buff);
  void RemoveBuff(VehicleBuff* buff);
  void UpdateBuffs(float dt);
  /// One physics step in move mode; reports the motion to the game controller.
  void PhysicsStep();
  /// Stage Pursuit: the chase speed to the right.
  void AdvancePursuit();
  /// Gives canFire back bulletCD seconds later; a second start while one waits only waits a frame.
  engine::Routine FireCooldown();
  /// Fades the aim dots in (activating them) or out (deactivating each once it is clear) over 0.5 s.
  /// Showing dots already shown starts nothing; a fade-out overtaken by a show leaves them on.
  void ShowAimDots(bool show);

  /// Creates the driver template named by "DriverID" (or driverId) under driverPos.
  void LoadDriver();
  /// Takes the driver's component and animation names, then fades the level in from white.
  void OnDriverLoaded(engine::GameObject* created);

  // Driver reactions on track 0 of the driver's skeleton (nothing before the driver exists).
  void PlayFrighten();
  void PlayBrake();
  void PlayCheer();
  void PlayFocus();

  // Driver animations on track 0 of driverSkeleton, all harmless before the driver exists.
  void SetDriverAnimation(const std::string& name, bool loop);
  void AddDriverAnimation(const std::string& name, bool loop, float delay = 0);
  /// Whether the driver's current animation is name; an empty name never matches.
  bool DriverPlaying(const std::string& name) const;
  /// Whether the driver's current animation name contains part; an empty part never matches.
  bool DriverPlayingPart(const std::string& part) const;

  /// The shots of one fire: a copy of bullet at each of the first fireNum muzzles (fewer when fewer
  /// exist) with the held power-ups, each registered with the game controller, then the salvo begun.
  /// Returns how many were made. None made means the boss cannot be beaten: the game goes back to the
  /// level map (outside a level the fire is given back).
  int FireSalvo(bool parabola, float aimX, float aimY);

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }
  /// The driver's face and voice as a shot goes: a frown, then back to idling (battle) or driving.
  void FrownAtShot();
  /// The driver's celebration of a won battle, looping one of the two cheers; the aim dots go.
  void CelebrateWin();
  void HideAims();
  /// A scripted shot's first steps: each aim dot lights up in turn (0.05 s apart), then 0.5 s pass.
  engine::Routine LightAimDotsRoutine();
  /// A scripted shot: a copy of bullet at the first muzzle (the vehicle itself without one) whose shot
  /// behaviour is off, a picture that a tween carries; and what its arrival does: the shell goes,
  /// onArrived runs, the aim dots fade and the driver cheers. shell is null without a bullet.
  struct Shell {
    engine::Vec3 from;
    engine::GameObject* shell = nullptr;
    std::function<void()> arrive;
  };
  Shell MakeShell(std::function<void()> onArrived);
  /// The body may tilt maxEuler degrees either way and no further.
  void LimitTilt(float maxEuler);

private:
  void PlayDriver(const std::string& once);
  bool aimShown_ = false;
  int aimFades_ = 0;  // bumped by every show and hide, so a stale fade-out does nothing
};

}  // namespace dino
