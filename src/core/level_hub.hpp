#pragma once
#include "core/buff_kind.hpp"
#include "core/level_stage.hpp"
#include "core/stage_event.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// What the vehicles, creatures and props of a level need of the level's hub, in engine and core
/// types only; the level's GameController implements it. Where a caller needs a typed part (the
/// boss, the camera controller...) it asks for the part's object and takes its component, which the
/// *As<T>() helpers do in one step.
///
/// Lower layers find the hub through Current() alone. The hub registers itself when it wakes and
/// leaves when it is destroyed; the registration is a generation-checked handle, so Current() reads
/// nullptr once the hub is gone even if nothing unregistered it.
class LevelHub {
public:
  virtual ~LevelHub() = default;

  /// The running level's hub, or nullptr outside a level.
  static LevelHub* Current();

  // The stage. SetStage passes it to player, camera and level (boss, prey, supporter) in that order,
  // changes the music, and then raises the stage event.
  virtual LevelStage GetStage() const = 0;
  virtual void SetStage(LevelStage stage) = 0;
  StageEvent::Token SubscribeStage(StageEvent::Listener listener) { return stageEvent_.Subscribe(std::move(listener)); }
  void UnsubscribeStage(StageEvent::Token token) { stageEvent_.Unsubscribe(token); }
  std::size_t StageListenerCount() const { return stageEvent_.size(); }

  /// Seconds of the stage transitions (pursuit entry moves, camera zoom, battle wait).
  virtual float TransitionTime() const = 0;
  /// Units per second of the chase.
  virtual float PursuitSpeed() const = 0;
  /// Seconds of the submarine's start dive and of some levels' start moves.
  virtual int StartTime() const = 0;

  // The level's data.
  virtual bool IsLand() const = 0;
  virtual float WaterHeight() const = 0;
  virtual engine::GameObject* BattlePos() const = 0;
  virtual engine::GameObject* BossObject() const = 0;
  virtual engine::GameObject* PreyObject() const = 0;
  /// nullptr in a level without a supporter.
  virtual engine::GameObject* SupporterObject() const = 0;
  virtual engine::GameObject* PlayerObject() const = 0;
  virtual engine::GameObject* CameraObject() const = 0;

  // The player's vehicle.
  virtual engine::GameObject* VehicleObject() const = 0;
  virtual engine::Vec3 GetVehiclePosition() const = 0;
  /// Every physics step in move mode: the vehicle's velocity and camera offset.
  virtual void OnVehicleMotion(engine::Vec2 velocity, engine::Vec2 cameraOffset) = 0;

  // The player's salvo: the boss learns each salvo's outcome once.
  virtual void BeginSalvo(int count) = 0;
  virtual void RegisterSpawned(engine::GameObject* bullet) = 0;
  virtual void OnBulletFinished(bool hitEnemy, engine::GameObject* bullet) = 0;
  /// Destroys the player's shots in flight and starts the fire cool-down.
  virtual void DestroySpawned() = 0;

  /// The end of a boss attack: a hit shakes and spawns obstacles, a miss grants a power-up.
  virtual void OnBossAttack(bool hit) = 0;
  /// A power-up ended; its kind goes back to the pool.
  virtual void OnBuffEnded(BuffKind kind) = 0;

  template <class T> T* BossAs() const { return Part<T>(BossObject()); }
  template <class T> T* PreyAs() const { return Part<T>(PreyObject()); }
  template <class T> T* SupporterAs() const { return Part<T>(SupporterObject()); }
  template <class T> T* PlayerAs() const { return Part<T>(PlayerObject()); }
  template <class T> T* CameraAs() const { return Part<T>(CameraObject()); }
  template <class T> T* VehicleAs() const { return Part<T>(VehicleObject()); }

protected:
  /// Makes this the current hub; self is the component that implements it.
  void RegisterAsCurrent(engine::Component& self);
  /// Leaves only if this is still the current hub (a newer level may have taken over).
  void UnregisterAsCurrent();
  void RaiseStage(LevelStage stage) { stageEvent_.Raise(stage); }

private:
  template <class T> static T* Part(engine::GameObject* object) { return object ? object->GetComponent<T>() : nullptr; }
  StageEvent stageEvent_;
};

}  // namespace dino
