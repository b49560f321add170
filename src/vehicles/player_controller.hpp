#pragma once
#include <memory>
#include <string>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "vehicles/vehicle.hpp"
#include "vehicles/vehicle_buff.hpp"

namespace engine {
class FingerDownDetector;
class FingerMotionDetector;
class FingerUpDetector;
class Rigidbody2D;
}  // namespace engine

namespace dino {

class Car;
class CoralHold;
class OctopusHold;
class Submarine;

/// Turns touches into commands for the player's vehicle. It sits beside GameController with three
/// gesture detectors, and switches their message names at each stage change, so the same finger
/// drives, aims and fires as the level goes on.
class PlayerController : public engine::Component {
public:
  float upTime = 0.1f;
  LevelStage stage = LevelStage::None;
  bool inPursuit = false;
  bool inBattle = false;
  float sinceRelease = 0;
  engine::Handle<Vehicle> vehicle;
  engine::Handle<engine::FingerDownDetector> downDetector;
  engine::Handle<engine::FingerMotionDetector> motionDetector;
  engine::Handle<engine::FingerUpDetector> upDetector;
  bool moveMode = false;
  // The vehicle as its kind, cached on first use.
  mutable engine::Handle<Submarine> submarine;
  mutable engine::Handle<Car> car;

  static void Describe(engine::Fields<PlayerController>& f) { f.Add("upTime", &PlayerController::upTime); }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  /// The first of the stage's receivers: input and the vehicle switch before the camera and the level.
  virtual void SetStage(LevelStage newStage);
  LevelStage GetStage() const { return stage; }

  void DisableInput();
  void EnableMoveInput();
  /// The octopus holds the submarine: input off, then taps count toward breaking free.
  void EnterOctopusGrab(OctopusHold* octopus);
  /// The coral holds the submarine (input already off): a held finger struggles.
  void EnterCoralStruggle(CoralHold* coral);
  /// A move toward the touched screen point, when move mode is on.
  void MoveTo(engine::Vec3 screenPoint);
  void OnAttacked(bool hit);
  void AddBuff(std::unique_ptr<VehicleBuff> buff);
  void RemoveBuff(VehicleBuff* buff);

  Vehicle* GetVehicle() const { return vehicle.get(); }
  /// The vehicle as a car or a submarine; nullptr for the other kind.
  Car* GetCar() const;
  Submarine* GetSubmarine() const;
  engine::Rigidbody2D* GetBody() const;

  void Frighten();
  void Brake();
  void Cheer();
  void Focus();
  /// Input off, the driver brakes and the vehicle is pushed dx along x over 0.5 s; input stays off.
  void KnockBack(float dx);
  void SetDriverAnimation(const std::string& name, bool loop);
  void AddDriverAnimation(const std::string& name, bool loop, float delay);

  // The creatures' and props' names for the same operations.
  void StopControl() { DisableInput(); }
  void StartExploreControl() { EnableMoveInput(); }
  void FrightenDriver() { Frighten(); }
  void ReactHit() { Brake(); }
  void ReactCheer() { Cheer(); }
  void HoldByOctopus(OctopusHold* octopus) { EnterOctopusGrab(octopus); }
  void HoldByCoral(CoralHold* coral) { EnterCoralStruggle(coral); }

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }

private:
  void RegisterHandlers();
  void SetMessages(const std::string* down, const std::string* motion, const std::string* up);
};

}  // namespace dino
