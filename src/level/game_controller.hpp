#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "level/go_ahead.hpp"
#include "level/level_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle_buff.hpp"

namespace dino {

class BossController;
class Car;
class PreyController;
class Submarine;

/// The hub of a level scene, on the object tagged "GameController" beside PlayerController,
/// CameraController and the level script. It owns the stage and is the only place it changes: each
/// change goes to the player, the camera and the level (which passes it to boss, prey and supporter),
/// in that order, and then the music follows. It also spawns the chosen vehicle, grants power-ups for
/// missed boss attacks and reports each salvo of the player's bullets to the boss once. It is the
/// level's LevelHub: it registers as the current hub when it wakes.
class GameController : public engine::Component, public LevelHub {
public:
  float transitionTime = 4;
  float buffTime = 15;
  float pursuitSpeed = 10;
  std::string vehicleID = "boat1";
  engine::Handle<GoAhead> goAhead;
  engine::Handle<LevelController> levelController;
  engine::Handle<CameraController> cameraController;
  engine::Handle<PlayerController> playerController;
  engine::Handle<engine::GameObject> vehicleObject;
  LevelStage stage = LevelStage::None;
  std::vector<BuffKind> buffPool;
  std::vector<BuffKind> grantedBuffs;
  std::vector<engine::Handle<engine::GameObject>> spawnedObjects;
  int salvoSize = 0;
  int salvoFinished = 0;
  bool salvoReported = false;
  // The level's tally of the player's salvos and of those that hit the boss, for the autoplayer's summary.
  int salvosFired = 0;
  int salvosHit = 0;
  float idleTime = 0;

  static void Describe(engine::Fields<GameController>& f) {
    f.Add("transitionTime", &GameController::transitionTime).Add("buffTime", &GameController::buffTime);
    f.Add("pursuitSpeed", &GameController::pursuitSpeed).Add("vehicleID", &GameController::vehicleID);
    f.Add("goAhead", &GameController::goAhead);
  }

  /// The current hub as a GameController, or nullptr.
  static GameController* Find();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetStage(LevelStage newStage) override;
  LevelStage GetStage() const override { return stage; }

  PlayerController* GetPlayer() const { return playerController.get(); }
  CameraController* GetCamera() const { return cameraController.get(); }
  LevelController* GetLevel() const { return levelController.get(); }
  BossController* GetBoss() const;
  PreyController* GetPrey() const;
  GoAhead* GetGoAhead() const { return goAhead.get(); }
  Car* GetCar() const;
  Submarine* GetSubmarine() const;
  engine::Vec3 GetVehiclePosition() const override;

  // The hub's view of the level, for the lower layers.
  float TransitionTime() const override { return transitionTime; }
  float PursuitSpeed() const override { return pursuitSpeed; }
  int StartTime() const override;
  bool IsLand() const override;
  float WaterHeight() const override;
  engine::GameObject* BattlePos() const override;
  engine::GameObject* BossObject() const override;
  engine::GameObject* PreyObject() const override;
  engine::GameObject* SupporterObject() const override;
  engine::GameObject* PlayerObject() const override;
  engine::GameObject* CameraObject() const override;
  engine::GameObject* VehicleObject() const override { return vehicleObject.get(); }

  void SetVehicleObject(engine::GameObject* vehicle) { vehicleObject = vehicle; }
  /// Puts the vehicle back under the player controller's object after a cut-scene moved it.
  void ReattachVehicle();
  /// Every physics step in move mode: fast motion hides the go-ahead hint; the camera follows.
  void OnVehicleMotion(engine::Vec2 velocity, engine::Vec2 cameraOffset) override;

  void BeginSalvo(int count) override;
  void RegisterSpawned(engine::GameObject* bullet) override;
  /// A bullet of the salvo ended; the boss learns the salvo's outcome exactly once.
  void OnBulletFinished(bool hitEnemy, engine::GameObject* bullet) override;
  /// Destroys the player's bullets still in flight and starts the fire cool-down.
  void DestroySpawned() override;

  /// The end of a boss attack: a hit shakes and spawns obstacles, a miss grants a power-up.
  void OnBossAttack(bool hit) override;
  void OnBuffEnded(BuffKind kind) override;

private:
  engine::Routine GameIntroRoutine();
  void StartFireCooldown();
  void ChangeMusic(LevelStage newStage);
  void GrantBuff();
};

}  // namespace dino
