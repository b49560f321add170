/*
 * Passes gestures and level stages on to the player's vehicle. SetStage picks, through
 * SetMessages, the names the detectors send, and the handlers registered in Awake turn those names
 * into vehicle calls. The moveMode flag gates MoveTo and the physics step, while inPursuit and
 * inBattle decide what Update runs each frame. The OnStage stage looks the vehicle up by tag, so
 * it has to precede the stages that command it; while the handle is empty, the forwarding calls do
 * nothing.
 */
#include "vehicles/player_controller.hpp"

#include <any>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/touch.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"
#include "vehicles/car.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/submarine.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {
const std::string kEmpty;
const std::string kMoveDown = "BeginMoveDown", kMoveMotion = "BeginMoveMotion", kFingerUp = "FingerUP";
const std::string kAim = "Aim", kFire = "Fire";
const std::string kBreakFree = "BreakFree", kDontBreakFree = "DontBreakFree";
const std::string kStruggle = "Struggle", kDontStruggle = "DontStruggle";

// The pointer form of any_cast gives null on a type mismatch, so a wrong or empty argument becomes
// a default gesture instead of an exception.
engine::TouchGesture GestureOf(const std::any& arg) {
  const auto* g = std::any_cast<engine::TouchGesture>(&arg);
  return g ? *g : engine::TouchGesture{};
}
engine::Vec3 Screen(const engine::TouchGesture& g) { return {g.position.x, g.position.y, 0}; }
}  // namespace

void PlayerController::Awake() {
  downDetector = GetComponent<engine::FingerDownDetector>();
  motionDetector = GetComponent<engine::FingerMotionDetector>();
  upDetector = GetComponent<engine::FingerUpDetector>();
  RegisterHandlers();
}

// One handler per message name; those that start something ignore touches over the interface.
void PlayerController::RegisterHandlers() {
  // No interface test here, because MoveTo makes its own.
  OnMessage(kMoveDown, [this](const std::any& a) { MoveTo(Screen(GestureOf(a))); });
  OnMessage(kMoveMotion, [this](const std::any& a) {
    // Only a submarine follows a dragged finger; any other vehicle takes its target from the press
    // alone.
    if (GetSubmarine()) MoveTo(Screen(GestureOf(a)));
  });
  OnMessage(kFingerUp, [this](const std::any&) {
    sinceRelease = 0;
    if (Vehicle* v = vehicle.get()) v->StopMove();
  });
  OnMessage(kAim, [this](const std::any& a) {
    engine::TouchGesture g = GestureOf(a);
    // Motion messages within upTime of a release are dropped. With 0.1 s, a stray motion just
    // after a shot cannot bring back the aim dots that Fire has hidden.
    if (g.overUI || sinceRelease < upTime) return;
    if (Vehicle* v = vehicle.get()) v->AimAt(GameHelper::ScreenToPlanePoint(Screen(g)));
  });
  OnMessage(kFire, [this](const std::any& a) {
    if (GestureOf(a).overUI) return;
    // Set after the interface test, so a release over the interface neither fires nor restarts the
    // wait before aiming.
    sinceRelease = 0;
    if (Vehicle* v = vehicle.get()) v->Fire();
  });
  OnMessage(kBreakFree, [this](const std::any& a) {
    if (Submarine* s = GetSubmarine(); s && !GestureOf(a).overUI) s->BreakFreeTap();
  });
  OnMessage(kDontBreakFree, [this](const std::any&) {
    // The end of a tap is accepted even over the interface; otherwise the engine pitch and bubble
    // loop raised by the tap would stay on.
    if (Submarine* s = GetSubmarine()) s->EndBreakFreeTap();
  });
  OnMessage(kStruggle, [this](const std::any& a) {
    if (Submarine* s = GetSubmarine(); s && !GestureOf(a).overUI) s->StruggleTap(true);
  });
  OnMessage(kDontStruggle, [this](const std::any&) {
    if (Submarine* s = GetSubmarine()) s->StruggleTap(false);
  });
}

void PlayerController::MoveTo(engine::Vec3 screenPoint) {
  if (!moveMode) return;
  if (auto* input = engine::InputSystem::Get(); input && input->IsOverUI({screenPoint.x, screenPoint.y})) return;
  if (Vehicle* v = vehicle.get()) v->MoveTo(screenPoint);
}

// DisableInput goes first: it empties all three names, and the null passed next leaves the motion
// name empty, so only press and release count during the hold.
void PlayerController::EnterOctopusGrab(OctopusHold* octopus) {
  DisableInput();
  SetMessages(&kBreakFree, nullptr, &kDontBreakFree);
  if (Submarine* s = GetSubmarine()) s->BeginOctopusHold(octopus);
}

// The null leaves the motion name alone, so this relies on input being off already; otherwise a
// moving finger would go on sending its earlier message.
void PlayerController::EnterCoralStruggle(CoralHold* coral) {
  SetMessages(&kStruggle, nullptr, &kDontStruggle);
  if (Submarine* s = GetSubmarine()) s->BeginCoralHold(coral);
}

// A null name leaves that detector's message as it is.
void PlayerController::SetMessages(const std::string* down, const std::string* motion, const std::string* up) {
  if (auto* d = downDetector.get(); d && down) d->message = *down;
  // Moving and resting fingers send the same name, so holding still keeps the command going.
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
      // Both cached kinds are dropped so that GetCar and GetSubmarine cast the new vehicle. The
      // pointer v was read before the lookup, hence the fresh read below. With no tagged object
      // the earlier vehicle stays.
      car = engine::Handle<Car>{};
      submarine = engine::Handle<Submarine>{};
      if (engine::GameObject* player = engine::FindWithTag("Player")) vehicle = player->GetComponent<Vehicle>();
      if (Vehicle* found = vehicle.get()) found->SetController(this);
      break;
    case LevelStage::Exploration: EnableMoveInput(); break;
    case LevelStage::EnterPursuit:
      DisableInput();
      // Must follow DisableInput, whose DisableMove freezes the submarine's body; EnterPursuit
      // loosens it again.
      if (v) v->EnterPursuit();
      break;
    case LevelStage::Pursuit:
      // The press name stays as EnterPursuit left it, empty, so only motion and release act.
      SetMessages(nullptr, &kAim, &kFire);
      inPursuit = true;
      break;
    case LevelStage::EnterBattle:
      inPursuit = false;
      if (v) v->EnterBattle();
      // Aiming and firing are silenced while the vehicle travels to its battle place; the Battle
      // stage names them again.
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

// With moveMode off, MoveTo ignores touches and FixedUpdate stops stepping the vehicle. For a
// submarine, DisableMove halts the sway and StopMove schedules its return.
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

// Pursuit and battle advance once per rendered frame, unlike driving, which runs in FixedUpdate.
// Buffs get their time here only during battle.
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
  // Counts up only until upTime is reached, then rests until the next release sets it back to 0.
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

// A failed cast leaves the handle empty, so it is simply tried again on the next call. A
// successful one is kept until OnStage clears it.
Car* PlayerController::GetCar() const {
  if (!car) car = dynamic_cast<Car*>(vehicle.get());
  return car.get();
}

Submarine* PlayerController::GetSubmarine() const {
  if (!submarine) submarine = dynamic_cast<Submarine*>(vehicle.get());
  return submarine.get();
}

engine::Rigidbody2D* PlayerController::GetBody() const {
  Vehicle* v = vehicle.get();
  return v ? v->GetBody() : nullptr;
}

void PlayerController::Frighten() {
  if (Vehicle* v = vehicle.get()) v->PlayFrighten();
}
void PlayerController::Brake() {
  Vehicle* v = vehicle.get();
  if (!v) return;
  // The voice needs a driver, but the brake reaction plays without one.
  if (Driver* d = v->GetDriver()) d->PlayHitVoice();
  v->PlayBrake();
}
void PlayerController::Cheer() {
  if (Vehicle* v = vehicle.get()) v->PlayCheer();
}
void PlayerController::Focus() {
  if (Vehicle* v = vehicle.get()) v->PlayFocus();
}


void PlayerController::KnockBack(float dx) {
  // Before the vehicle test, so input goes off even when there is nothing to push.
  DisableInput();
  Vehicle* v = vehicle.get();
  if (!v) return;
  v->PlayBrake();
  // The end point is fixed now from the current x: at x = 10 with dx = -2 the vehicle ends at 8.
  // The fixed clock moves it in step with physics.
  engine::GameObject* object = &v->gameObject();
  engine::tweens::MoveX(object, object->transform().position().x + dx, 0.5f)
      .SetEase(engine::Ease::OutQuad)
      .SetClock(engine::TweenClock::Fixed);
  if (MgrAudio* audio = App::GetAudio())
    audio->PlaySound(engine::Random::Range(0, 2) == 0 ? "car_brake01" : "car_brake02", false, 1, 1, nullptr, false);
}

void PlayerController::SetDriverAnimation(const std::string& name, bool loop) {
  if (Vehicle* v = vehicle.get()) v->SetDriverAnimation(name, loop);
}

void PlayerController::AddDriverAnimation(const std::string& name, bool loop, float delay) {
  if (Vehicle* v = vehicle.get()) v->AddDriverAnimation(name, loop, delay);
}

}  // namespace dino
