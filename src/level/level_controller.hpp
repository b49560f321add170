#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/log/log.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/tween.hpp"
#include "level/bgm_group.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/clip_animator.hpp"
#include "level/finish_ui.hpp"
#include "core/level_stage.hpp"
#include "level/ui_controller.hpp"
#include "level/zone_controller.hpp"

namespace engine {
class AudioSource;
class ClipAnimator;
}

namespace dino {

class CameraController;
class Car;
class GameController;
class PlayerController;
class Vehicle;

/// Base of the level scripts. It holds the level's scene references, spawns the player's vehicle,
/// passes each stage on to boss, prey and supporter, and turns some stages into the four hooks a
/// level script overrides (each override calls the base first).
class LevelController : public engine::Component {
public:
  bool land = true;
  engine::Handle<UIController> ui;
  engine::Handle<FinishUI> finish;
  engine::Handle<BossController> boss;
  engine::Handle<PreyController> prey;
  engine::Handle<ZoneController> zone;
  engine::Handle<SupporterController> supporter;
  engine::Handle<engine::GameObject> startPosition;
  engine::Handle<engine::GameObject> battlePos;
  engine::Handle<engine::GameObject> hideEnv;
  engine::Handle<BgmGroup> bgmGroup;
  float waterHeight = 9;
  float inOutTime = 4;
  int startTime = 5;
  LevelStage stage = LevelStage::None;
  engine::Handle<GameController> gameController;
  bool firstExploration = true;
  std::string monitorClip;

  template <class T> static void DescribeLevel(engine::Fields<T>& f) {
    f.Add("land", &T::land).Add("ui", &T::ui).Add("finish", &T::finish).Add("boss", &T::boss);
    f.Add("prey", &T::prey).Add("zone", &T::zone).Add("supporter", &T::supporter);
    f.Add("startPosition", &T::startPosition).Add("battlePos", &T::battlePos).Add("hideEnv", &T::hideEnv);
    f.Add("bgmGroup", &T::bgmGroup).Add("waterHeight", &T::waterHeight).Add("inOutTime", &T::inOutTime);
    f.Add("startTime", &T::startTime);
  }
  static void Describe(engine::Fields<LevelController>& f) { DescribeLevel(f); }

  // The land levels' start: two doors slide apart and the lift raises the car into the level.
  int doorMove = 4;       ///< units each door slides
  float openTime = 1.5f;  ///< seconds for the doors to open, and again for the lift to rise
  std::vector<engine::Handle<engine::GameObject>> doors;  ///< 0 slides left, 1 slides right
  template <class T> static void DescribeLiftStart(engine::Fields<T>& f) {
    f.Add("doorMove", &T::doorMove).Add("openTime", &T::openTime).Add("doors", &T::doors);
  }
  // The steps of the door-and-lift start; each returns its move, which the start awaits.
  engine::Tween OpenDoors();
  void SlideRightDoor();
  engine::Tween RaiseLift();
  void StartEngine();

  void Awake() override;

  // The hooks, in slot order.
  virtual void PlayOpening();
  virtual void RoleEnter();
  virtual void CreateObstacles();
  virtual void SetZoneEvents();

  /// Third of the stage's receivers; passes it to boss, prey and supporter, then runs the hooks.
  virtual void SetStage(LevelStage newStage);
  /// Spawns the vehicle at the start. A template that cannot be loaded, or is not of the level's kind
  /// (a car on land, a submarine at sea), gives way to the default one; without even that the game
  /// goes back to the level map.
  void SpawnVehicle(const std::string& templateName);
  /// The cast's rigs (boss, prey, supporter) as they loaded with the scene: when one did not, an
  /// invisible creature would leave the child nothing to chase or fight, so the game goes back to the
  /// level map with one error. True when all is there.
  bool CheckCast();
  void OnVehicleSpawned(engine::GameObject* vehicle);
  void EnterOnStage();
  void OnShotResult(bool hit);
  const std::string& GetMusicName() const { return monitorClip; }
  /// Shows the finish screen transitionTime × 1.5 seconds after it starts.
  engine::Routine StartFinish();

protected:
  void OnVehicleCreated(engine::GameObject* vehicle, const std::string& templateName);
  /// `level`: a warning when what failed was logged as an error where it failed.
  void VehicleFailed(const std::string& templateName, const std::string& why,
                     engine::LogLevel level = engine::LogLevel::Error);
  /// What the vehicle cannot be played without and did not load (its own rigs, its shot); "" when whole.
  /// `logged` tells whether a loader logged the fault as an error already.
  static std::string MissingFromVehicle(const Vehicle& vehicle, bool& logged);

  // What every level script's cut-scenes do; each quietly does nothing when its part is missing.
  GameController* Game() const;
  PlayerController* Player() const;
  CameraController* Camera() const;
  /// The player's vehicle, and the same as a car (none on a sea level).
  Vehicle* PlayerVehicle() const;
  Car* PlayerCar() const;
  void SetGameStage(LevelStage s) const;
  /// Input off, the driver brakes and the vehicle slides dx to the right.
  void KnockBack(float dx) const;
  void DisableInput() const;
  void Frighten() const;
  /// Through the audio manager at volume 1 and pitch 1.
  void PlayClip(const std::string& name, bool loop = false) const;
  /// Switches the camera's follow on or off (off, it holds still while a start sequence plays).
  void SetCameraFollow(bool on) const;
  /// A move by delta of the object's position, linear, in physics steps; chain SetEase or SetClock
  /// for another kind. An empty tween for no object.
  static engine::Tween MoveBy(engine::GameObject* object, engine::Vec3 delta, float duration);
  /// The last step of a land level's lift start: the car leaves the lift, its start sound fades out
  /// over 3 s, Exploration, the engine's loop, the camera follows again and the zone music starts.
  void EndLiftStart(engine::AudioSource* startSound);
  /// The whole door-and-lift start of a land level (the car was spawned on startPosition and rises
  /// with it): the intro clip fades in; 1.5 s later the doors open, then the lift rises; 1 s later the
  /// engine starts and 1 s after that EndLiftStart hands the car over. handedOver runs last.
  void StartDoorAndLift(std::function<void()> handedOver = {});
  /// The same for a level whose start is on the paved lift, the sand (if any) coming later.
  void StartDoorAndLiftOffSand();
  /// The car's shot at the land boss, 2 above its feet: where it lands the boss cries, flinches and
  /// stands idle again (at once without a vehicle to shoot).
  void ShootBossToFlinch();
  // The sea levels' start: the launcher's clip lowers the submarine in, and the child takes over.
  static constexpr const char* kSeaLaunchClip = "StartGame";
  /// Seconds from the launch's start to the hand-over: the launcher's clip, the dive and half a second.
  float SeaLaunchWait(const engine::ClipAnimator* launcher) const;
  /// The servo sound fades in over 3 s and the launcher plays its clip 0.5 s in; after SeaLaunchWait
  /// the submarine is reattached, Exploration, and the play music and the sea's murmur start.
  engine::Routine SeaLaunchRoutine(engine::Handle<engine::ClipAnimator> launcher);
  /// The launch's first half alone, for a level that hands over in its own way: the servo and the
  /// clip as above; returns SeaLaunchWait.
  float StartSeaLaunch(engine::Handle<engine::ClipAnimator> launcher);
  /// A sea level's opening: the boss swims distance to the right over inOutTime; the overlay's
  /// warning and then arrived come when it gets there, however long the script waits meanwhile.
  void SwimBossIn(float distance, std::function<void()> arrived);
  /// One boss strike in a cave: count copies of the stalagmite template, each at a random point of
  /// the rectangle and falling at once, gap seconds apart. Several may run side by side.
  engine::Routine DropStalagmites(engine::TemplateRef stalagmite, int count, float gap, engine::Vec2 leftDown,
                                  engine::Vec2 rightUp);
  /// How far the lift raises the car, for levels whose start platform sits deeper.
  void SetLiftHeight(float height) { liftHeight_ = height; }

  /// One checkpoint's operation: a member of the level script, run by name (see BindCheckpoints).
  using CheckpointBinding = ZoneController::Binding;
  template <class L> CheckpointBinding On(std::string checkpoint, void (L::*op)()) {
    engine::Handle<L> self(static_cast<L*>(this));
    return {std::move(checkpoint), [self, op] {
              if (L* level = self.get()) (level->*op)();
            }};
  }
  /// Binds each operation to the checkpoint object of its name on zone. A checkpoint left without one,
  /// or a name that is no checkpoint, is an error naming the scene; what matches still binds, so no
  /// operation ever runs at another checkpoint than its own. False on any mismatch.
  bool BindCheckpoints(std::vector<CheckpointBinding> bindings);

private:
  engine::Routine LiftStartRoutine(std::function<void()> handedOver);
  float liftHeight_ = 4.86f;
  engine::Handle<engine::AudioSource> startSound_;
};

}  // namespace dino
