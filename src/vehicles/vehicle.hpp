#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "vehicles/vehicle_buff.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace dino {

class GameController;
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
  float bulletCD = 1.5f;
  float rightMaxSpeed = 5;
  float leftMaxSpeed = 5;
  engine::Handle<engine::SkeletonAnimation> driverSkeleton;
  int fireNum = 1;
  bool isHuge = false;
  bool isGuide = false;
  bool isAnaesthesia = false;
  std::string driverId = "driver1";
  bool inBattle = false;
  bool canFire = true;
  bool movingRight = true;
  bool isMoving = false;
  engine::Vec2 cameraOffset{};
  engine::Vec3 targetPoint{};
  engine::Handle<GameController> gameController;
  engine::Handle<PlayerController> controller;
  engine::Handle<engine::Collider2D> bodyCollider;
  engine::Handle<engine::Rigidbody2D> body;
  std::vector<std::unique_ptr<VehicleBuff>> buffs;
  bool coolingDown = false;

  template <class T> static void DescribeVehicle(engine::Fields<T>& f) {
    f.Add("minSpeed", &T::minSpeed).Add("maxSpeed", &T::maxSpeed).Add("acceleration", &T::acceleration);
    f.Add("disengagement", &T::disengagement).Add("bulletCD", &T::bulletCD).Add("driverId", &T::driverId);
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

  engine::Rigidbody2D* GetBody() const;
  /// Stage OnStage: the controller takes over and the vehicle's collider comes on.
  void SetController(PlayerController* player);
  void SetInBattle(bool on) { inBattle = on; }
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

  // Driver reactions on track 0 of the driver's skeleton (nothing before the driver exists).
  void PlayFrighten();
  void PlayBrake();
  void PlayCheer();
  void PlayFocus();

private:
  void PlayDriver(const std::string& once);
};

}  // namespace dino
