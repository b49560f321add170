/*
 * Holds the running state of one level and carries events between the player, the camera and the
 * level script. Awake looks up the sibling components once; after that the methods go through
 * handles and cope with a missing target. A shot is tracked by calls in a fixed order: BeginSalvo,
 * RegisterSpawned for the bullets, then OnBulletFinished per bullet, which reports the outcome and
 * starts the cool-down. Power-up kinds move between buffPool and grantedBuffs, so a kind that is
 * in use cannot be drawn again.
 */
#include "level/game_controller.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/saved_keys.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "level/go_ahead.hpp"
#include "level/level_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {

constexpr float kIdleHintSeconds = 30;
constexpr float kFastSpeed = 3;

}  // namespace

// The cast gives nullptr both when no hub is registered and when the current one is of another
// type, so callers must test the result.
GameController* GameController::Find() { return dynamic_cast<GameController*>(LevelHub::Current()); }

void GameController::Awake() {
  RegisterAsCurrent(*this);
  buffPool = {BuffKind::huge, BuffKind::division, BuffKind::guidance, BuffKind::anaesthesia};
  grantedBuffs.clear();
  spawnedObjects.clear();
  levelController = GetComponent<LevelController>();
  cameraController = GetComponent<CameraController>();
  playerController = GetComponent<PlayerController>();
  if (GoAhead* hint = goAhead.get()) hint->gameObject().SetActive(false);
}

void GameController::Start() { StartRoutine(GameIntroRoutine()); }

void GameController::OnDestroy() { UnregisterAsCurrent(); }

engine::Routine GameController::GameIntroRoutine() {
  co_await engine::Seconds{0.1};
  LevelController* level = levelController.get();
  if (!level) {
    engine::Log::Warning("The level has no LevelController; no vehicle is spawned");
    co_return;
  }
  // CheckCast has already reported the failure when it returns false, so the intro just stops
  // before a vehicle is spawned.
  if (!level->CheckCast()) co_return;
  // The saved choice replaces the vehicleID that came from the scene's fields.
  vehicleID = SavedKeys::VehicleId(level->land);
  level->SpawnVehicle(vehicleID);
}

// The stage is stored first, so a receiver that asks GetStage during the change gets the new
// value. Changes are not queued: a receiver that calls SetStage from inside its own would run the
// inner change to its end before the outer one reaches the rest.
void GameController::SetStage(LevelStage newStage) {
  stage = newStage;
  if (PlayerController* p = playerController.get()) p->SetStage(newStage);
  if (CameraController* c = cameraController.get()) c->SetStage(newStage);
  if (LevelController* l = levelController.get()) l->SetStage(newStage);
  ChangeMusic(newStage);
  RaiseStage(newStage);
}

// Looks the stage up in a table; a stage without a row leaves the music alone. EnterBattle, for
// example, fades bgm_chase to 0 over 2 s while bgm_fight rises from 0 to 0.8. EndBattle has no new
// piece, so it fades the old one out and stops there.
void GameController::ChangeMusic(LevelStage newStage) {
  struct Change {
    LevelStage stage;
    const char* fadeOut;
    const char* play;
    float volume;
  };
  static const Change kChanges[] = {
      {LevelStage::EnterPursuit, "bgm_game_play", "bgm_chase", 1.0f},
      {LevelStage::EnterBattle, "bgm_chase", "bgm_fight", 0.8f},
      {LevelStage::EndBattle, "bgm_fight", nullptr, 0},
  };
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  for (const Change& c : kChanges) {
    if (c.stage != newStage) continue;
    // The faded-out music keeps playing at volume 0.
    if (engine::AudioSource* old = audio->FindSource(c.fadeOut)) FadeVolume(old, 0, 2);
    if (!c.play) return;
    if (engine::AudioSource* music = audio->PlaySound(c.play, true, 0, 1, nullptr, false)) {
      music->volume = 0;
      FadeVolume(music, c.volume, 2);
    }
    return;
  }
}

void GameController::Update() {
  // The count is kept while another stage runs: 20 s of idling before a cut-scene leave 10 s to go
  // afterwards, unless fast motion clears it.
  if (stage != LevelStage::Exploration) return;
  idleTime += engine::Time::delta;
  if (idleTime >= kIdleHintSeconds) {
    idleTime = 0;
    if (GoAhead* hint = goAhead.get()) hint->Show();
  }
}

// With no level script the hub answers with fixed defaults: 5 here, land for IsLand and 9 for
// WaterHeight.
int GameController::StartTime() const {
  LevelController* level = levelController.get();
  return level ? level->startTime : 5;
}

bool GameController::IsLand() const {
  LevelController* level = levelController.get();
  return !level || level->land;
}

float GameController::WaterHeight() const {
  LevelController* level = levelController.get();
  return level ? level->waterHeight : 9;
}

engine::GameObject* GameController::BattlePos() const {
  LevelController* level = levelController.get();
  return level ? level->battlePos.get() : nullptr;
}

engine::GameObject* GameController::BossObject() const {
  BossController* boss = GetBoss();
  return boss ? &boss->gameObject() : nullptr;
}

engine::GameObject* GameController::PreyObject() const {
  PreyController* prey = GetPrey();
  return prey ? &prey->gameObject() : nullptr;
}

engine::GameObject* GameController::SupporterObject() const {
  LevelController* level = levelController.get();
  SupporterController* supporter = level ? level->supporter.get() : nullptr;
  return supporter ? &supporter->gameObject() : nullptr;
}

engine::GameObject* GameController::PlayerObject() const {
  PlayerController* p = playerController.get();
  return p ? &p->gameObject() : nullptr;
}

engine::GameObject* GameController::CameraObject() const {
  CameraController* c = cameraController.get();
  return c ? &c->gameObject() : nullptr;
}

BossController* GameController::GetBoss() const {
  LevelController* level = levelController.get();
  return level ? level->boss.get() : nullptr;
}

PreyController* GameController::GetPrey() const {
  LevelController* level = levelController.get();
  return level ? level->prey.get() : nullptr;
}

Car* GameController::GetCar() const {
  PlayerController* p = playerController.get();
  return p ? p->GetCar() : nullptr;
}

Submarine* GameController::GetSubmarine() const {
  PlayerController* p = playerController.get();
  return p ? p->GetSubmarine() : nullptr;
}

engine::Vec3 GameController::GetVehiclePosition() const {
  engine::GameObject* v = vehicleObject.get();
  return v ? v->transform().position() : engine::Vec3{};
}

void GameController::ReattachVehicle() {
  engine::GameObject* v = vehicleObject.get();
  PlayerController* p = playerController.get();
  if (v && p) v->SetParent(&p->gameObject(), true);
}

void GameController::OnVehicleMotion(engine::Vec2 velocity, engine::Vec2 cameraOffset) {
  // A velocity of (2, 2) has length 2.83 and leaves the hint up; (3, 0) reaches the limit and
  // hides it.
  if (velocity.Length() >= kFastSpeed) {
    idleTime = 0;
    if (GoAhead* hint = goAhead.get()) hint->Hide();
  }
  if (CameraController* c = cameraController.get()) c->FollowVehicleMotion(velocity, cameraOffset);
}

// Must run before the salvo's first bullet can finish, or the old counts would decide the new
// outcome.
void GameController::BeginSalvo(int count) {
  salvoSize = count;
  salvoFinished = 0;
  salvoReported = false;
  ++salvosFired;
}

void GameController::RegisterSpawned(engine::GameObject* bullet) {
  if (bullet) spawnedObjects.emplace_back(bullet);
}

void GameController::StartFireCooldown() {
  PlayerController* p = playerController.get();
  if (Vehicle* v = p ? p->GetVehicle() : nullptr) StartRoutine(v->FireCooldown());
}

// A hit is reported at once, a miss only when the whole salvo has ended. For three bullets that
// end miss, hit, miss, the second call reports the hit and the third just starts the cool-down;
// three misses give one report of false at the third.
void GameController::OnBulletFinished(bool hitEnemy, engine::GameObject* bullet) {
  ++salvoFinished;
  engine::Handle<engine::GameObject> gone(bullet);
  std::erase_if(spawnedObjects, [&](const auto& h) { return h == gone || !h; });
  LevelController* level = levelController.get();
  if (salvoFinished >= salvoSize) {
    StartFireCooldown();
    if (!salvoReported && level) level->OnShotResult(hitEnemy);
    if (!salvoReported && hitEnemy) ++salvosHit;
    salvoReported = true;
  } else if (!salvoReported && hitEnemy) {
    salvoReported = true;
    ++salvosHit;
    if (level) level->OnShotResult(true);
  }
}

void GameController::DestroySpawned() {
  if (spawnedObjects.empty()) return;
  // A copy: destroying a bullet may report it finished, which edits the list.
  std::vector<engine::Handle<engine::GameObject>> bullets = spawnedObjects;
  spawnedObjects.clear();
  for (auto it = bullets.rbegin(); it != bullets.rend(); ++it)
    if (engine::GameObject* b = it->get()) engine::Destroy(b);
  StartFireCooldown();
}

void GameController::OnBossAttack(bool hit) {
  PlayerController* p = playerController.get();
  if (hit) {
    BossController* boss = GetBoss();
    if (boss && boss->autoShake)
      if (CameraController* c = cameraController.get()) c->TimedShake();
    if (p) p->OnAttacked(true);
    if (LevelController* level = levelController.get()) level->CreateObstacles();
    return;
  }
  if (p) p->OnAttacked(false);
  GrantBuff();
}

// Draws without replacement: with all four kinds granted the pool is empty and a missed attack
// adds nothing.
void GameController::GrantBuff() {
  if (buffPool.empty()) return;
  int index = engine::Random::Range(0, static_cast<int>(buffPool.size()));
  BuffKind kind = buffPool[static_cast<std::size_t>(index)];
  buffPool.erase(buffPool.begin() + index);
  // Both lists are settled before the player gets the buff, so an OnBuffEnded raised from inside
  // AddBuff would find the kind here.
  grantedBuffs.push_back(kind);
  if (PlayerController* p = playerController.get()) p->AddBuff(VehicleBuff::Make(kind, buffTime, p));
}

void GameController::OnBuffEnded(BuffKind kind) {
  auto it = std::find(grantedBuffs.begin(), grantedBuffs.end(), kind);
  if (it == grantedBuffs.end()) return;  // not granted by us: keep each kind in one list only
  grantedBuffs.erase(it);
  buffPool.push_back(kind);
}

}  // namespace dino
