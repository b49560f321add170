/*
 * Runs the title screen's two independent parts. The start button is lowered, rises, pulses and
 * then loads the next scene on a press. The showcase alternates cars and boats: each is created on
 * its first turn, kept in a list and reused later, taking over the position of the vehicle before
 * it. carIndex and boatIndex pick the current pair, and the target lists hold each one's camera
 * slot. Outside callers drive the swaps through StopCar, SwapVehicle and ShowNextCar.
 */
#include "menus/role.hpp"

#include <string>

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "core/sound_names.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/menu_create.hpp"

namespace dino {
namespace {

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

/// Moves a car with its wheels to a new place, at rest.
void Place(engine::GameObject* car, engine::Vec3 at) {
  car->transform().SetPosition(at);
  car->transform().SetRotation(0);
  // The car's transform moves first, so each body reads its new world position here; clearing the
  // speeds keeps old motion from carrying over.
  for (auto* body : car->GetComponentsInChildren<engine::Rigidbody2D>()) {
    engine::Vec3 p = body->transform().position();
    body->SetPosition({p.x, p.y});
    body->SetRotation(0);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

}  // namespace

void Role::Start() {
  // -1 marks a vehicle with no camera slot yet. The clamp keeps a negative count from turning into
  // a huge unsigned size.
  carTargets.assign(static_cast<std::size_t>(std::max(carNum, 0)), -1);
  boatTargets.assign(static_cast<std::size_t>(std::max(boatNum, 0)), -1);
  cars.clear();
  boats.clear();
  if (MgrAudio* audio = App::GetAudio()) titleMusic = audio->Play(SoundNames::bgm_title, true);

  if (engine::GameObject* btn = startBtn.get()) {
    // Read before the button is lowered, as the rise needs the original height: a button resting
    // at -100 starts at -120 and returns to -100.
    float restY = btn->transform().localPosition().y;
    engine::Vec3 p = btn->transform().localPosition();
    btn->transform().SetLocalPosition({p.x, p.y - 20, p.z});
    if (auto* button = btn->GetComponent<engine::UIButton>()) {
      engine::Handle<Role> self(this);
      button->onClick.Add([self](engine::UIButton&) {
        if (self) self->OnStartPressed();
      });
    }
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(1.5f, this, [this, restY] {
        engine::GameObject* b = startBtn.get();
        if (!b) return;
        // Pulse and clicks are enabled only when the rise ends, about 2.5 s after Start, so the
        // pulse never runs during the move and an early press is ignored.
        engine::tweens::MoveLocalY(b, restY, 1.0f).SetClock(engine::TweenClock::Fixed).OnComplete([this] {
          pulseOn = true;
          startClickable = true;
        });
      });
  }
  // The opening car stays where its template puts it, so the position passed is not used.
  if (carNum > 0) CreateCar({}, false);
}

// Adds a small scale step on each physics tick and reverses direction about every 1.52 s. The
// timer starts at 1, so the first shrink is short: at speed 0.15 a scale of 1 falls to about 0.92,
// then swings between that and about 1.15.
void Role::FixedUpdate() {
  engine::GameObject* btn = startBtn.get();
  if (!pulseOn || !btn) return;
  float step = engine::Time::fixedDelta;
  if (pulseTimer >= 1.52f) {
    pulseTimer = 0;
    pulseGrowing = !pulseGrowing;
  } else {
    pulseTimer += step;
  }
  float d = (pulseGrowing ? speed : -speed) * step;
  engine::Vec3 s = btn->transform().localScale();
  btn->transform().SetLocalScale({s.x + d, s.y + d, s.z + d});
}

// Clearing startClickable first makes the start a one-time action. The music fade and the scene
// load are both given 1.5 s, so the title falls silent as it leaves.
void Role::OnStartPressed() {
  if (!startClickable) return;
  startClickable = false;
  pulseOn = false;
  if (engine::AudioSource* music = titleMusic.get())
    FadeVolume(music, 0, 1.5f);
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::button_clip);
  if (MgrTool* tool = App::GetTool()) tool->PunchButton(startBtn.get(), 0.1f);
  // The level map opens with its intro pan after the title.
  SavedKeys::RequestMapIntro();
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(kNextScene, 1.5f, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
}

// Null also means "not created yet": with two cars in the list, carIndex 2 gives null, and ShowCar
// takes that as the cue to create one.
CarBody* Role::CurrentCar() const {
  return carIndex >= 0 && carIndex < static_cast<int>(cars.size()) ? cars[carIndex].get() : nullptr;
}

engine::GameObject* Role::CurrentBoat() const {
  return boatIndex >= 0 && boatIndex < static_cast<int>(boats.size()) ? boats[boatIndex].get() : nullptr;
}

engine::Vec3 Role::CarPosition() const {
  CarBody* car = CurrentCar();
  return car ? car->transform().position() : engine::Vec3{};
}

engine::Vec3 Role::BoatPosition() const {
  engine::GameObject* boat = CurrentBoat();
  return boat ? boat->transform().position() : engine::Vec3{};
}

int Role::AddCameraTarget(engine::GameObject* target) {
  engine::FollowCamera* cam = camera2D.get();
  if (!cam) return -1;
  cam->AddTarget(target, {}, 1, 1);
  // The new target is taken to be the last in the camera's list, so its index is the count less
  // one.
  return cam->targetCount() - 1;
}

void Role::SwitchCamera(int from, int to) {
  engine::FollowCamera* cam = camera2D.get();
  if (!cam) return;
  // The old target is muted, not removed, so the indices stored in carTargets and boatTargets stay
  // valid. An index of -1 is skipped.
  if (from >= 0 && from < cam->targetCount()) cam->SetTargetInfluence(from, 0, 0);
  if (to >= 0 && to < cam->targetCount()) cam->SetTargetInfluence(to, 1, 1);
}

void Role::StopCar() {
  CarBody* car = CurrentCar();
  if (!car) return;
  car->SetDrive(false);
  // Starts after the drive is off; a car at x 10 eases to 11 in half a second.
  engine::tweens::MoveX(&car->gameObject(), car->transform().position().x + 1, 0.5f).SetEase(engine::Ease::OutQuad);
}

void Role::SwapVehicle(bool boat, BoatReady done) {
  // Only hides the boat; the next car comes from a separate ShowNextCar call.
  if (!boat) {
    Show(CurrentBoat(), false);
    return;
  }
  // The hidden car stays current, so ShowBoat can still read its position.
  if (CarBody* car = CurrentCar()) car->gameObject().SetActive(false);
  ShowBoat(std::move(done));
}

void Role::ShowBoat(BoatReady done) {
  if (boatIndex < 0 || boatIndex >= boatNum) return;
  engine::Vec3 at = CarPosition();
  int carTarget = carIndex < static_cast<int>(carTargets.size()) ? carTargets[carIndex] : -1;
  // A boat from an earlier round is reused. It is placed before done runs, so done sees the final
  // position.
  if (engine::GameObject* boat = CurrentBoat()) {
    boat->SetActive(true);
    boat->transform().SetPosition(at);
    if (done) done(boat->transform());
    SwitchCamera(carTarget, boatTargets[boatIndex]);
    return;
  }
  engine::Handle<Role> self(this);
  // Kept by value so that the callback fills this boat's slot even if boatIndex has moved on by
  // then.
  int index = boatIndex;
  CreateMenuObject(boatP.get(), "titleboat" + std::to_string(index), [self, at, carTarget, index, done](engine::GameObject* boat) {
    if (!self) return;
    self->boats.emplace_back(boat);
    int target = self->AddCameraTarget(boat);
    boat->transform().SetPosition(at);
    if (done) done(boat->transform());
    self->boatTargets[static_cast<std::size_t>(index)] = target;
    self->SwitchCamera(carTarget, target);
  });
}

void Role::ShowNextCar() {
  // With six cars, 5 wraps to 0.
  carIndex = carIndex + 1 >= carNum ? 0 : carIndex + 1;
  ShowCar();
}

void Role::ShowCar() {
  // The boat's position and camera slot are read before NextBoat advances boatIndex; afterwards
  // they would belong to another boat.
  engine::Vec3 at = BoatPosition();
  int boatTarget = boatIndex < static_cast<int>(boatTargets.size()) ? boatTargets[boatIndex] : -1;
  if (CarBody* car = CurrentCar()) {
    car->gameObject().SetActive(true);
    Place(&car->gameObject(), at);
    car->SetDrive(true);
    SwitchCamera(boatTarget, carTargets[carIndex]);
    NextBoat();
    return;
  }
  CreateCar(at, true);
  if (carIndex < static_cast<int>(carTargets.size())) SwitchCamera(boatTarget, carTargets[carIndex]);
  NextBoat();
}

// Appends the car for carIndex and records its camera slot. With two cars made, only carIndex 2
// passes the check; a repeat or a gap creates nothing.
void Role::CreateCar(engine::Vec3 at, bool placed) {
  // Cars are made in index order, so the list stays indexed by car number.
  if (carIndex >= static_cast<int>(carTargets.size()) || carIndex != static_cast<int>(cars.size())) return;
  engine::Handle<Role> self(this);
  int index = carIndex;
  std::string name = "titlecar" + std::to_string(index);
  CreateMenuObject(carP.get(), name, [self, at, placed, index, name](engine::GameObject* obj) {
    auto* car = obj->GetComponentInChildren<CarBody>();
    if (!self || !car) {
      engine::Log::Warning("The title showcase car '" + name + "' has no CarBody");
      return;
    }
    self->cars.emplace_back(car);
    if (placed) Place(obj, at);
    self->carTargets[static_cast<std::size_t>(index)] = self->AddCameraTarget(obj);
    // The opening car arrives with placed false and index 0, later ones with placed true.
    if (placed || index == 0) car->SetDrive(true);
  });
}

}  // namespace dino
