#include "vehicles/player_controller.hpp"

#include "engine/input/gesture_detectors.hpp"
#include "engine/time/time.hpp"
#include "level/game_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/submarine.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {
const std::string kEmpty;
const std::string kMoveDown = "BeginMoveDown", kMoveMotion = "BeginMoveMotion", kFingerUp = "FingerUP";
const std::string kAim = "Aim", kFire = "Fire";
}  // namespace

void PlayerController::Awake() {
  gameController = GameController::Find();
  downDetector = GetComponent<engine::FingerDownDetector>();
  motionDetector = GetComponent<engine::FingerMotionDetector>();
  upDetector = GetComponent<engine::FingerUpDetector>();
}

// A null name leaves that detector's message as it is.
void PlayerController::SetMessages(const std::string* down, const std::string* motion, const std::string* up) {
  if (auto* d = downDetector.get(); d && down) d->message = *down;
  if (auto* m = motionDetector.get(); m && motion) m->moveMessage = m->stillMessage = *motion;
  if (auto* u = upDetector.get(); u && up) u->message = *up;
}

void PlayerController::SetStage(LevelStage newStage) {
  stage = newStage;
  Vehicle* v = vehicle.get();
  switch (newStage) {
    case LevelStage::None:
    case LevelStage::CrossShow: DisableInput(); break;
    case LevelStage::Title: break;
    case LevelStage::OnStage:
      if (engine::GameObject* player = engine::FindWithTag("Player")) vehicle = player->GetComponent<Vehicle>();
      if (Vehicle* found = vehicle.get()) found->SetController(this);
      break;
    case LevelStage::Exploration: EnableMoveInput(); break;
    case LevelStage::EnterPursuit:
      DisableInput();
      if (v) v->EnterPursuit();
      break;
    case LevelStage::Pursuit:
      SetMessages(nullptr, &kAim, &kFire);
      inPursuit = true;
      break;
    case LevelStage::EnterBattle:
      inPursuit = false;
      if (v) v->EnterBattle();
      SetMessages(nullptr, &kEmpty, &kEmpty);
      break;
    case LevelStage::Battle:
      SetMessages(nullptr, &kAim, &kFire);
      inBattle = true;
      if (v) v->SetInBattle(true);
      break;
    case LevelStage::EndBattle:
      SetMessages(nullptr, &kEmpty, &kEmpty);
      if (v) v->EndBattle();
      break;
  }
}

void PlayerController::DisableInput() {
  SetMessages(&kEmpty, &kEmpty, &kEmpty);
  moveMode = false;
  if (Vehicle* v = vehicle.get()) {
    v->DisableMove();
    v->StopMove();
  }
}

void PlayerController::EnableMoveInput() {
  SetMessages(&kMoveDown, &kMoveMotion, &kFingerUp);
  moveMode = true;
  if (Vehicle* v = vehicle.get()) v->EnableMove();
}

void PlayerController::Update() {
  Vehicle* v = vehicle.get();
  if (!v) return;
  if (inPursuit) v->AdvancePursuit();
  if (inBattle) {
    v->BattleStep();
    v->UpdateBuffs(engine::Time::delta);
  }
}

void PlayerController::FixedUpdate() {
  if (sinceRelease < upTime) sinceRelease += engine::Time::fixedDelta;
  if (Vehicle* v = vehicle.get(); v && moveMode) v->PhysicsStep();
}

void PlayerController::OnAttacked(bool hit) {
  if (Vehicle* v = vehicle.get()) v->OnAttacked(hit);
}

void PlayerController::AddBuff(std::unique_ptr<VehicleBuff> buff) {
  if (Vehicle* v = vehicle.get()) v->AddBuff(std::move(buff));
}

void PlayerController::RemoveBuff(VehicleBuff* buff) {
  if (Vehicle* v = vehicle.get()) v->RemoveBuff(buff);
}

Car* PlayerController::GetCar() const { return dynamic_cast<Car*>(vehicle.get()); }
Submarine* PlayerController::GetSubmarine() const { return dynamic_cast<Submarine*>(vehicle.get()); }

engine::Rigidbody2D* PlayerController::GetBody() const {
  Vehicle* v = vehicle.get();
  return v ? v->GetBody() : nullptr;
}

void PlayerController::Frighten() {
  if (Vehicle* v = vehicle.get()) v->PlayFrighten();
}
void PlayerController::Brake() {
  if (Vehicle* v = vehicle.get()) v->PlayBrake();
}
void PlayerController::Cheer() {
  if (Vehicle* v = vehicle.get()) v->PlayCheer();
}
void PlayerController::Focus() {
  if (Vehicle* v = vehicle.get()) v->PlayFocus();
}

}  // namespace dino
