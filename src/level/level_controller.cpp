/*
 * Takes a level from its cast check and vehicle spawn to the finish screen, and supplies shared
 * steps for openings by sea launcher or by lift. A spawn request ends in OnVehicleCreated or
 * VehicleFailed; a vehicle that passes the checks leads to the Title stage, and the overlay's
 * action then asks for OnStage. Stage changes are requested from GameController, which calls
 * SetStage here, and this passes them on to boss, prey and supporter. Both openings end by putting
 * the vehicle back under the player and entering Exploration. Callbacks hold handles, since their
 * targets may be gone when they run.
 */
#include "level/level_controller.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/land_boss.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/resources.hpp"
#include "engine/content/template.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/stalactite.hpp"
#include "level/finish_ui.hpp"
#include "level/game_controller.hpp"
#include "level/go_ahead.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

void LevelController::Awake() {
  // Whatever state the scene was saved in, the level begins with the overlay on and the finish
  // screen off.
  if (UIController* overlay = ui.get()) overlay->gameObject().SetActive(true);
  if (FinishUI* screen = finish.get()) screen->gameObject().SetActive(false);
  // Tells the level map to play its intro pan when the child returns to it.
  SavedKeys::RequestMapIntro();
}

// These four steps just write a log line here. SetStage runs the first two at Title and OnStage, a
// boss attack that hits runs CreateObstacles, and OnVehicleSpawned runs SetZoneEvents.
void LevelController::PlayOpening() { engine::Log::Info("播放片头"); }
void LevelController::RoleEnter() { engine::Log::Info("角色登场"); }
void LevelController::CreateObstacles() { engine::Log::Info("产生障碍"); }
void LevelController::SetZoneEvents() { engine::Log::Info("设置区域事件"); }

// The result comes through one of two callbacks, so nothing after this call may assume that a
// vehicle exists. The name travels with them because VehicleFailed compares it with the default
// vehicle's.
void LevelController::SpawnVehicle(const std::string& templateName) {
  MgrPrefab* prefab = App::GetPrefab();
  if (!prefab) return;
  engine::Handle<LevelController> self(this);
  prefab->Create(
      startPosition.get(), templateName, engine::Vec3{},
      [self, templateName](engine::GameObject* vehicle) {
        if (LevelController* level = self.get()) level->OnVehicleCreated(vehicle, templateName);
      },
      [self, templateName] {
        if (LevelController* level = self.get()) level->VehicleFailed(templateName, "cannot be loaded");
      });
}

void LevelController::OnVehicleCreated(engine::GameObject* vehicle, const std::string& templateName) {
  // A stored name of another kind (a driver, a submarine on land) would leave the child without a car.
  Vehicle* made = vehicle->GetComponent<Vehicle>();
  // A template without any Vehicle component gives a null `made`, which fails either cast as well,
  // so `made` can be dereferenced further down.
  bool ofItsKind = land ? dynamic_cast<Car*>(made) != nullptr : dynamic_cast<Submarine*>(made) != nullptr;
  if (!ofItsKind) {
    engine::Destroy(vehicle);
    VehicleFailed(templateName, land ? "is not a car" : "is not a submarine");
    return;
  }
  bool logged = false;
  // `logged` picks the severity: if a loader has already written the error, the failure is passed
  // on as a warning, otherwise as an error.
  if (std::string missing = MissingFromVehicle(*made, logged); !missing.empty()) {
    engine::Destroy(vehicle);
    VehicleFailed(templateName, missing, logged ? engine::LogLevel::Warning : engine::LogLevel::Error);
    return;
  }
  OnVehicleSpawned(vehicle);
}

namespace {
// A rig named in content that did not load (its loader logged why).
bool RigFailed(const engine::SkeletonAnimation* rig) { return rig && !rig->skeleton.empty() && !rig->valid(); }
}  // namespace

// Returns the reason as the end of a sentence, such as "has no shot", or an empty string when the
// vehicle is complete. `logged` is an output that tells whether the cause is already in the log;
// it starts true because a rig that fails was logged by its loader.
std::string LevelController::MissingFromVehicle(const Vehicle& vehicle, bool& logged) {
  logged = true;
  // The driver is the vehicle's passenger, not what the child steers: without a rig it only goes unseen.
  for (const auto* rig : vehicle.GetComponentsInChildren<engine::SkeletonAnimation>(true))
    if (RigFailed(rig) && !rig->GetComponentInParent<Driver>())
      return "has no rig: skeleton '" + rig->skeleton + "' did not load";
  const std::string& shot = vehicle.bullet.path;
  if (!shot.empty() && !engine::Resources::Load<engine::Template>(shot)) {
    // A file that is there but does not read was logged by its loader; a missing one was not.
    logged = engine::Resources::Exists("templates/" + shot + ".json");
    return "cannot make its shot '" + shot + "'";
  }
  // An empty shot path involves no loader, so nobody has logged it yet.
  logged = false;
  if (shot.empty()) return "has no shot";
  return {};
}

// A cast member that is absent, or whose skeleton has no name, passes; a named skeleton that did
// not load stops the level. The check ends at the first failure, so one call goes back to the map
// at most once.
bool LevelController::CheckCast() {
  struct Member {
    const char* role;
    engine::Component* who;
    engine::SkeletonAnimation* rig;
  };
  BossController* b = boss.get();
  PreyController* p = prey.get();
  SupporterController* s = supporter.get();
  const Member cast[] = {{"boss", b, b ? b->skeleton.get() : nullptr},
                         {"prey", p, p ? p->skeleton.get() : nullptr},
                         {"supporter", s, s ? s->skeleton.get() : nullptr}};
  for (const Member& m : cast) {
    // An absent member has a null rig and is skipped here, which is why `who` needs no test below.
    if (!RigFailed(m.rig)) continue;
    std::string why = std::string("The level cannot start: its ") + m.role + " '" + m.who->gameObject().name() +
                      "' has no rig (skeleton '" + m.rig->skeleton + "' did not load)";
    // The skeleton's loader logged the error, naming the file.
    if (MgrLevel* levels = App::GetLevelManager())
      levels->GoBackAfterFailure(engine::SceneManager::Get().active().name(), why, engine::LogLevel::Warning);
    else engine::Log::Warning(why);
    return false;
  }
  return true;
}

// Tries the default vehicle once, then gives up. If a saved car fails on land, kDefaultCar is
// spawned; if that fails too, the names are equal and the level is left instead of looping.
// `level` sets the severity of that last report, while the retry is logged as a warning.
void LevelController::VehicleFailed(const std::string& templateName, const std::string& why, engine::LogLevel level) {
  const std::string fallback = land ? SavedKeys::kDefaultCar : SavedKeys::kDefaultBoat;
  if (templateName != fallback) {
    engine::Log::Warning("Vehicle '" + templateName + "' " + why + "; spawning '" + fallback + "' instead");
    SpawnVehicle(fallback);
    return;
  }
  if (MgrLevel* levels = App::GetLevelManager())
    levels->GoBackAfterFailure(engine::SceneManager::Get().active().name(),
                               "The level cannot start: its vehicle '" + templateName + "' " + why, level);
}

void LevelController::OnVehicleSpawned(engine::GameObject* vehicle) {
  // Kept for Game(), which searches for the hub itself until this is set.
  gameController = GameController::Find();
  engine::Handle<LevelController> self(this);
  if (UIController* overlay = ui.get())
    overlay->SetAction([self] {
      if (LevelController* level = self.get()) level->EnterOnStage();
    });
  GameController* game = gameController.get();
  // Title goes out before the boss and the game controller are given the vehicle, so code that
  // runs on this change cannot count on VehicleObject().
  if (game) game->SetStage(LevelStage::Title);
  if (BossController* b = boss.get()) b->SetPlayer(vehicle);
  if (game) game->SetVehicleObject(vehicle);
  SetZoneEvents();
}

void LevelController::EnterOnStage() {
  if (GameController* game = GameController::Find())
    game->SetStage(LevelStage::OnStage);
}

// Meant to be reached through GameController::SetStage. A direct call would move the level and its
// cast on but leave the player, the camera and the music in the old stage; SetGameStage is the way
// in from level code.
void LevelController::SetStage(LevelStage newStage) {
  stage = newStage;
  if (BossController* b = boss.get()) b->SetStage(newStage);
  if (PreyController* p = prey.get()) p->SetStage(newStage);
  if (SupporterController* s = supporter.get()) s->SetStage(newStage);
  switch (newStage) {
    case LevelStage::Title: PlayOpening(); break;
    case LevelStage::OnStage: RoleEnter(); break;
    case LevelStage::EnterPursuit:
      if (engine::GameObject* env = hideEnv.get()) env->SetActive(false);
      break;
    case LevelStage::EndBattle: StartRoutine(StartFinish()); break;
    case LevelStage::Exploration:
      // Later returns to Exploration do not show the hint at once; the idle timer in
      // GameController does that.
      if (firstExploration) {
        firstExploration = false;
        GameController* game = GameController::Find();
        if (GoAhead* hint = game ? game->GetGoAhead() : nullptr) hint->Show();
      }
      break;
    default: break;
  }
}

void LevelController::OnShotResult(bool hit) {
  if (BossController* b = boss.get()) b->OnHit(hit);
}

// Waits one and a half transitions after EndBattle: with a transitionTime of 4 the screen appears
// after 6 s.
engine::Routine LevelController::StartFinish() {
  GameController* game = GameController::Find();
  float transition = game ? game->transitionTime : 4;
  co_await engine::Seconds{transition * 1.5};
  if (FinishUI* screen = finish.get()) screen->Show();
}

// A handle that is empty, before the vehicle has spawned or once its target is gone, falls back to
// a search, so the result can still be nullptr.
GameController* LevelController::Game() const {
  return gameController ? gameController.get() : GameController::Find();
}

PlayerController* LevelController::Player() const {
  GameController* game = Game();
  return game ? game->GetPlayer() : nullptr;
}

CameraController* LevelController::Camera() const {
  GameController* game = Game();
  return game ? game->GetCamera() : nullptr;
}

Vehicle* LevelController::PlayerVehicle() const {
  PlayerController* player = Player();
  return player ? player->GetVehicle() : nullptr;
}

Car* LevelController::PlayerCar() const {
  PlayerController* player = Player();
  return player ? player->GetCar() : nullptr;
}

void LevelController::SetGameStage(LevelStage s) const {
  if (GameController* game = Game()) game->SetStage(s);
}

// Like the two methods below, does nothing while there is no player.
void LevelController::KnockBack(float dx) const {
  if (PlayerController* player = Player()) player->KnockBack(dx);
}

void LevelController::DisableInput() const {
  if (PlayerController* player = Player()) player->DisableInput();
}

void LevelController::Frighten() const {
  if (PlayerController* player = Player()) player->Frighten();
}

// Adds up the launcher's clip, the start time and the half second by which StartSeaLaunch delays
// the clip. A 3 s clip with a startTime of 5 gives 8.5 s; without a launcher it is 5.5 s.
float LevelController::SeaLaunchWait(const engine::ClipAnimator* launcher) const {
  return (launcher ? launcher->ClipLength(kSeaLaunchClip) : 0) + static_cast<float>(startTime) + 0.5f;
}

// Starts the sound and the delayed clip and returns at once; the caller has to wait for the
// returned number of seconds before it hands over control.
float LevelController::StartSeaLaunch(engine::Handle<engine::ClipAnimator> launcher) {
  if (MgrAudio* audio = App::GetAudio())
    if (engine::AudioSource* servo = audio->PlaySound("anm_servo_vh", false, 0, 1, nullptr, false)) FadeVolume(servo, 1, 3);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.5f, this, [launcher] {
      if (engine::ClipAnimator* a = launcher.get()) a->Play(kSeaLaunchClip);
    });
  return SeaLaunchWait(launcher.get());
}

engine::Routine LevelController::SeaLaunchRoutine(engine::Handle<engine::ClipAnimator> launcher) {
  co_await engine::Seconds{StartSeaLaunch(launcher)};
  // Comes before the stage change, so the vehicle is already back under the player's object when
  // the receivers of Exploration run.
  if (GameController* g = Game()) g->ReattachVehicle();
  SetGameStage(LevelStage::Exploration);
  if (MgrAudio* audio = App::GetAudio()) {
    audio->PlaySound("bgm_game_play", true, 0.8f, 1, nullptr, false);
    audio->PlaySound("amb_underwater", true, 0.1f, 1, nullptr, false);
  }
}

// The arguments are taken by value because the routine goes on after its caller has returned. It
// also waits after the last stone: 3 stones with a gap of 0.5 take 1.5 s. A count of 0 or less
// drops nothing.
engine::Routine LevelController::DropStalagmites(engine::TemplateRef stalagmite, int count, float gap,
                                                 engine::Vec2 leftDown, engine::Vec2 rightUp) {
  if (stalagmite.empty()) co_return;
  for (int i = 0; i < count; ++i) {
    const float x = engine::Random::Range(leftDown.x, rightUp.x);
    const float y = engine::Random::Range(leftDown.y, rightUp.y);
    if (engine::GameObject* stone = engine::Instantiate(stalagmite, engine::Vec3{x, y, 0}, 0, nullptr))
      if (Stalactite* s = stone->GetComponent<Stalactite>()) s->Fall();
    co_await engine::Seconds{gap};
  }
}

void LevelController::PlayClip(const std::string& name, bool loop) const {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(name, loop, 1, 1, nullptr, false);
}

// The lift opening turns following off in OpenDoors and on again in EndLiftStart, so a routine
// that ends between the two leaves the camera still.
void LevelController::SetCameraFollow(bool on) const {
  CameraController* camera = Camera();
  if (engine::FollowCamera* follow = camera ? camera->GetCamera() : nullptr) follow->SetEnabled(on);
}

// The target is worked out when this is called: an object at x = 2 with a delta of 5 heads for 7,
// even if something else moves it meanwhile. A null object gives an empty tween.
engine::Tween LevelController::MoveBy(engine::GameObject* object, engine::Vec3 delta, float duration) {
  if (!object) return {};
  return engine::tweens::Move(object, object->transform().position() + delta, duration)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed);
}

// With no boss, `arrived` is not called, so a level must not rely on it to go on. Otherwise the
// warning shows first and `arrived`, which may be empty, runs after it.
void LevelController::SwimBossIn(float distance, std::function<void()> arrived) {
  BossController* b = boss.get();
  if (!b) return;
  engine::Handle<UIController> overlay(ui);
  engine::tweens::Move(&b->gameObject(), b->transform().position() + engine::Vec3{distance, 0, 0}, inOutTime)
      .OnComplete([overlay, arrived = std::move(arrived)] {
        if (UIController* o = overlay.get()) o->ShowWarning();
        if (arrived) arrived();
      });
}

// `startSound` may be null, as when there was no car to start; the rest of the handover still
// happens.
void LevelController::EndLiftStart(engine::AudioSource* startSound) {
  GameController* game = Game();
  if (game) game->ReattachVehicle();
  if (startSound) FadeVolume(startSound, 0, 3).SetEase(engine::Ease::Linear);
  SetGameStage(LevelStage::Exploration);
  PlayClip("car_engine", true);
  SetCameraFollow(true);
  if (BgmGroup* music = bgmGroup.get()) music->StartMusic();
}

// Returns while the opening is still running. `handedOver` may be empty and is called after
// EndLiftStart, when the stage is already Exploration.
void LevelController::StartDoorAndLift(std::function<void()> handedOver) {
  MgrAudio* audio = App::GetAudio();
  if (engine::AudioSource* intro = audio ? audio->PlayEffect("anm_01_intro", 0) : nullptr)
    FadeVolume(intro, 1, 3).SetEase(engine::Ease::Linear);
  StartRoutine(LiftStartRoutine(std::move(handedOver)));
}

// The car counts as on sand until the opening is over; the lookup waits until then and tolerates a
// missing level or car.
void LevelController::StartDoorAndLiftOffSand() {
  engine::Handle<LevelController> self(this);
  StartDoorAndLift([self] {
    LevelController* l = self.get();
    if (Car* car = l ? l->PlayerCar() : nullptr) car->SetOnSand(false);
  });
}

// Works for a LandBoss and does nothing for other bosses. The cry and the hit animation wait for
// the shot's callback, and idle is queued behind the hit so that the boss does not stay in it.
void LevelController::ShootBossToFlinch() {
  auto* b = dynamic_cast<LandBoss*>(boss.get());
  if (!b) return;
  engine::Handle<LandBoss> hb(b);
  auto onShot = [hb] {
    LandBoss* landed = hb.get();
    if (!landed) return;
    landed->PlayHitCry();
    landed->SetAnimation(landed->hit, false);
    landed->AddAnimation(landed->idle, true);
  };
  if (Vehicle* vehicle = PlayerVehicle()) vehicle->ShootAt(b->transform().position() + engine::Vec3{0, 2, 0}, onShot);
  else onShot();
}

// Each step waits for the one before. With an openTime of 2, doors and a lift, the handover comes
// after 1.5 + 2 + 2 + 1 + 1 = 7.5 s.
engine::Routine LevelController::LiftStartRoutine(std::function<void()> handedOver) {
  co_await engine::Seconds{1.5};
  co_await OpenDoors();
  co_await RaiseLift();
  co_await engine::Seconds{1};
  StartEngine();
  co_await engine::Seconds{1};
  EndLiftStart(startSound_.get());
  if (handedOver) handedOver();
}

// The tween moves the left door, and its updates drive the right one. Without a left door the
// right one therefore stays shut too.
engine::Tween LevelController::OpenDoors() {
  SetCameraFollow(false);
  engine::GameObject* left = doors.size() > 0 ? doors[0].get() : nullptr;
  if (!left) return {};
  engine::Handle<LevelController> self(this);
  return engine::tweens::Move(left, left->transform().position() - engine::Vec3{static_cast<float>(doorMove), 0, 0},
                              openTime)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([self] {
        if (LevelController* l = self.get()) l->SlideRightDoor();
      });
}

// Moves the right door by one frame's share, opposite to the left. With doorMove 4 and openTime 2
// the speed is 2 units per second, so a frame of 0.02 s adds 0.04. The openTime test also keeps
// the division from hitting zero.
void LevelController::SlideRightDoor() {
  engine::GameObject* right = doors.size() > 1 ? doors[1].get() : nullptr;
  if (!right || openTime <= 0) return;
  engine::Vec3 p = right->transform().position();
  p.x += static_cast<float>(doorMove) / openTime * engine::Time::delta;
  right->transform().SetPosition(p);
}

// The lift is the same startPosition object that SpawnVehicle hands to the prefab manager, and it
// takes openTime to rise, as the doors do to open.
engine::Tween LevelController::RaiseLift() {
  engine::GameObject* lift = startPosition.get();
  if (!lift) return {};
  return engine::tweens::Move(lift, lift->transform().position() + engine::Vec3{0, liftHeight_, 0}, openTime)
      .SetEase(engine::Ease::Linear);
}

void LevelController::StartEngine() {
  Car* car = PlayerCar();
  // Kept in a member because EndLiftStart fades this sound out one second later.
  startSound_ = car ? car->PlayStartSound() : nullptr;
}

// Pairs named operations with the zone's checkpoints and logs each mismatch, so a misspelt name
// shows up at once. The result is true when the report has no fault; without a zone it is true
// just for an empty list, though the error is logged even then.
bool LevelController::BindCheckpoints(std::vector<CheckpointBinding> bindings) {
  const engine::Scene* scene = gameObject().scene();
  const std::string where = "Level scene '" + (scene ? scene->name() : std::string("?")) + "'";
  ZoneController* chain = zone.get();
  if (!chain) {
    engine::Log::Error(where + ": there is no checkpoint zone to bind " + std::to_string(bindings.size()) +
                       " checkpoint operations to");
    return bindings.empty();
  }
  // The list is moved away here, so `bindings` must not be read after this line.
  ZoneController::BindReport report = chain->BindByName(std::move(bindings));
  const std::string zoneName = chain->gameObject().name();
  for (const std::string& name : report.withoutCallback)
    engine::Log::Error(where + ": checkpoint '" + name + "' of " + zoneName + " has no operation");
  for (const std::string& name : report.unknown)
    engine::Log::Error(where + ": an operation is bound to '" + name + "', which is no checkpoint of " + zoneName);
  for (const std::string& name : report.ambiguous)
    engine::Log::Error(where + ": checkpoint name '" + name + "' of " + zoneName +
                       " is bound twice or names two checkpoints; nothing runs there");
  return report.ok();
}

}  // namespace dino
