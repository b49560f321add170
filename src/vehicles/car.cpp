/*
 * Moves a car through physics: a touch picks a direction and a drive state, the driving step ramps
 * torque on the wheels, and the idle step lets the car roll out and locks its wheels. A reversal
 * or the left limit puts the car in the Brake state, which only the idle step ends, once the body
 * is slow. Aiming stores a clamped target that firing reads later, so aiming comes first. Pursuit
 * and battle hand the body over to tweens and constraints. Changes of motion and ground also
 * retune shared sound loops, whose running tweens are killed before new ones start.
 */
#include "vehicles/car.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"
#include "vehicles/bullet.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/vehicle_sounds.hpp"

namespace dino {

namespace {
const std::string kEngine = "car_engine", kRotor = "car_rotor";
const std::string kSand = "car_rug_sand", kGrass = "car_rug_grass", kWater = "car_rug_water";
}  // namespace

void Car::Awake() {
  Vehicle::Awake();
  cameraOffset = {0, 2};
  SetMassCenter({});
  spring = GetComponent<engine::SpringJoint2D>();
  ShowFogs(false);
  // Both wheel joints sit on the body's object, where a reference by object cannot tell them apart:
  // each is known by the wheel it holds.
  for (engine::WheelJoint2D* j : gameObject().GetComponents<engine::WheelJoint2D>()) {
    // A joint that is already set is kept, and the first match wins.
    if (!frontJoint && j->connectedBody() == frontWheel.get()) frontJoint = j;
    if (!backJoint && j->connectedBody() == backWheel.get()) backJoint = j;
  }
}

engine::Vec2 Car::MassCenterLocal() const {
  engine::GameObject* m = massCenter.get();
  if (!m) return {};
  engine::Vec3 p = m->transform().localPosition();
  return {p.x, p.y};
}

// The offset is added to the marker's place, not to the current center, so repeated calls do not
// add up. With the marker at y 0.5, an offset of -1 gives -0.5 however often it is set.
void Car::SetMassCenter(engine::Vec2 offset) {
  if (auto* b = body.get()) b->SetCenterOfMass(MassCenterLocal() + offset);
}

void Car::ShowFogs(bool show) {
  for (auto& f : fogs)
    if (engine::GameObject* o = f.get()) o->SetActive(show);
}

void Car::ForEachWheel(const std::function<void(engine::Rigidbody2D&)>& fn) {
  for (auto* w : {backWheel.get(), frontWheel.get()})
    if (w) fn(*w);
}

// During Brake only the target is noted. An accepted call restarts the torque ramp of MoveStep
// from zero, and a target exactly at the car's x counts as right.
void Car::MoveTo(engine::Vec3 screenPoint) {
  targetPoint = GameHelper::ScreenToPlanePoint(screenPoint);
  if (driveState == CarDriveState::Brake) return;
  isMoving = true;
  wheelTorque = 0;
  ShowFogs(true);
  // A low center of mass steadies the body in braking mode; in normal driving it sits slightly
  // above the marker, so the body can rock.
  SetMassCenter(brakingMode ? engine::Vec2{0, -1} : engine::Vec2{0, 0.2f});
  UpdateEngineSound(true);
  movingRight = targetPoint.x >= transform().position().x;
  const std::string& away = movingRight ? start : retreat;
  switch (driveState) {
    case CarDriveState::StopMove:
      if (DriverPlaying(idle)) SetDriverAnimation(away, false);
      AddDriverAnimation(drive, true);
      driveState = movingRight ? CarDriveState::RightMove : CarDriveState::LeftMove;
      break;
    case CarDriveState::RightMove:
    case CarDriveState::LeftMove:
      if ((driveState == CarDriveState::RightMove) == movingRight) break;  // steering on, same way
      // This takes back isMoving and the driving sound set above. The new direction is not taken
      // now: it needs another MoveTo after IdleStep has returned the state to StopMove.
      BeginBrake();
      if (DriverPlaying(drive)) SetDriverAnimation(away, false);
      AddDriverAnimation(idle, true);
      break;
    case CarDriveState::Brake: break;
  }
}

// Braking works in two stages: high angular drag slows the wheels at once, and 0.2 s later their
// rotation is locked.
void Car::BeginBrake() {
  isMoving = false;
  SetMassCenter({0, -1});
  driveState = CarDriveState::Brake;
  ForEachWheel([this](engine::Rigidbody2D& w) { w.SetAngularDrag(brakeDrage); });
  // An older pending freeze is dropped, so a second brake counts its full 0.2 s again.
  if (freezeLater_) StopRoutine(freezeLater_);
  freezeLater_ = StartRoutine(FreezeWheelsLater());
  PlayBrakeSounds();
  UpdateEngineSound(false);
}

engine::Routine Car::FreezeWheelsLater() {
  co_await engine::Seconds{0.2};
  FreezeWheels();
}

void Car::PlayBrakeSounds() {
  static const std::vector<std::string> clips{"player_car_crake1", "player_car_crake2", "player_car_crake3",
                                              "player_car_crake4"};
  PlayOneOf(clips, 1);
  if (Driver* d = driver.get()) d->PlayExcitedVoice();
}

void Car::FreezeWheels() {
  ForEachWheel([](engine::Rigidbody2D& w) { w.SetFreezeRotation(true); });
}

// One physics step of driving. It undoes the drag and wheel locks left by StopMove, BeginBrake or
// IdleStep, raises wheelTorque and applies it to the wheels.
void Car::MoveStep() {
  engine::Rigidbody2D* b = body.get();
  if (!b) return;
  // Only leftward travel is stopped at the limit. With -45, a car at -46 brakes when heading left
  // but can still drive right.
  if (transform().position().x < static_cast<float>(leftLimit) && !movingRight) {
    BeginBrake();
    return;
  }
  LimitTilt(bodyMaxEuler);
  // A freeze still pending from the last brake would otherwise lock the wheels in the middle of
  // the new drive.
  if (freezeLater_) StopRoutine(freezeLater_);
  engine::Rigidbody2D* back = backWheel.get();
  // The back wheel stands for both, since FreezeWheels locks them together. The resets run only
  // when there is something to undo.
  if (b->drag() != 0 || (back && back->freezeRotation())) {
    b->SetDrag(0);
    ForEachWheel([](engine::Rigidbody2D& w) {
      w.SetAngularDrag(0);
      w.SetFreezeRotation(false);
    });
  }
  float step = engine::Time::fixedDelta;
  float cap = movingRight ? rightMaxSpeed : leftMaxSpeed;
  // c is both the full torque and its growth per second, so the ramp takes about one second. With
  // cap 10, acceleration 40 and maxSpeed 20, c is 20; a step of 0.02 adds 0.4, which reaches 20
  // after 50 steps. A maxSpeed of zero or less gives no torque instead of a division by zero.
  float c = maxSpeed > 0 ? cap * acceleration / maxSpeed : 0;
  if (wheelTorque < c) wheelTorque += c * step;
  else wheelTorque = c;
  float sign = movingRight ? -1.0f : 1.0f;  // clockwise rolls right
  // Here the wheels get only a fifth of the torque and the body is pushed directly by the same
  // share. The push ends at two thirds of the cap: with a cap of 9, at speed 6, where the ramp
  // starts over.
  if (brakingMode) {
    b->AddTorque(static_cast<float>(bodyTorque) * 20);
    float d = wheelTorque + 1;
    ForEachWheel([&](engine::Rigidbody2D& w) { w.AddTorque(sign * d / 5); });
    if (b->speed() < cap * 2 / 3) b->AddForce({-sign * wheelTorque / 5, 0});
    else wheelTorque = 0;
  } else {
    b->AddTorque(static_cast<float>(bodyTorque));
    engine::Rigidbody2D* front = frontWheel.get();
    // A missing wheel counts as slow. One wheel spinning at cap * 100 or faster, 1000 for a cap of
    // 10, cuts the torque for both and restarts the ramp, which limits wheelspin in the air.
    bool slow = (!front || std::fabs(front->angularVelocity()) < cap * 100) &&
                (!back || std::fabs(back->angularVelocity()) < cap * 100);
    if (slow) ForEachWheel([&](engine::Rigidbody2D& w) { w.AddTorque(sign * wheelTorque); });
    else wheelTorque = 0;
  }
  if (DriverPlaying(idle)) SetDriverAnimation(drive, true);
}

// Lets the car roll out under drag instead of locking it. driveState stays as it is until IdleStep
// finds the body slower than minSpeed.
void Car::StopMove() {
  isMoving = false;
  AddDriverAnimation(idle, true);
  ForEachWheel([this](engine::Rigidbody2D& w) { w.SetAngularDrag(slowDrage); });
  if (auto* b = body.get()) b->SetDrag(linearDag);
  UpdateEngineSound(false);
}

void Car::IdleStep() {
  LimitTilt(bodyMaxEuler);
  engine::Rigidbody2D* b = body.get();
  if (!b) return;
  b->AddTorque(static_cast<float>(bodyTorque));
  if (b->speed() >= minSpeed) return;
  // Stopping takes two slow steps: the first returns the state to StopMove, which also ends Brake
  // and lets MoveTo work again, and the next locks the wheels. Without a body this line is not
  // reached and the state stays.
  if (driveState != CarDriveState::StopMove) driveState = CarDriveState::StopMove;
  else FreezeWheels();
}

// Lifts the constraints of the body only; the wheels keep theirs until something else releases
// them.
void Car::EnableMove() {
  if (auto* b = body.get()) b->SetConstraints(engine::kConstraintsNone);
}

// Stops the wheels dead, without the roll-out of StopMove. The target moves to the car's own place
// so that no old touch point remains, and the hub is told of zero motion.
void Car::DisableMove() {
  AddDriverAnimation(idle, true);
  SetMassCenter({0, -1});
  targetPoint = transform().position();
  if (LevelHub* game = Hub()) game->OnVehicleMotion({0, 0}, cameraOffset);
  ForEachWheel([](engine::Rigidbody2D& w) {
    w.SetAngularVelocity(0);
    w.SetFreezeRotation(true);
  });
}

void Car::LayAimDots(engine::Vec2 m, engine::Vec2 p) {
  std::size_t n = aims.size();
  // Dots are spaced evenly in x, not along the arc. Five dots from x 2 to x 10 stand at 2, 4, 6, 8
  // and 10. A missing dot leaves its gap, and each dot keeps its own z.
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* dot = aims[i].get();
    if (!dot) continue;
    // A single dot sits at the target.
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    engine::Vec2 q = GameHelper::ParabolaPoint(m, p, m.x + (p.x - m.x) * t);
    dot->transform().SetPosition({q.x, q.y, dot->transform().position().z});
  }
}

void Car::AimAt(engine::Vec3 point) {
  if (!canFire) return;
  engine::GameObject* mz = muzzle.empty() ? nullptr : muzzle[0].get();
  if (!mz) return;
  engine::Vec2 m{mz->transform().position().x, mz->transform().position().y};
  engine::Vec3 here = transform().position();
  engine::Vec2 p{point.x, point.y};
  // The target is held to at most 2 units below the car.
  if (p.y <= here.y - 2) p.y = here.y - 2;
  // The target stays at least 5 units to the right of the muzzle: with the muzzle at x 3, a touch
  // at x 4 aims at x 8.
  p.x = std::max({p.x, m.x, m.x + 5});
  std::size_t n = aims.size();
  if (engine::GameObject* g = gun.get()) {
    // The gun points at the second dot of the arc, so the barrel follows the start of the flight
    // and not the straight line to the target. With fewer than two dots it points at the target
    // itself.
    float t = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
    engine::Vec2 q = GameHelper::ParabolaPoint(m, p, m.x + (p.x - m.x) * t);
    engine::Vec3 gp = g->transform().position();
    engine::Vec2 dir{q.x - gp.x, q.y - gp.y};
    // With almost no distance there is no direction to take an angle from, so the gun keeps its
    // rotation.
    if (dir.SqrLength() > 1e-12f) g->transform().SetRotation(std::atan2(dir.y, dir.x) * engine::kRadToDeg);
  }
  LayAimDots(m, p);
  ShowAimDots(true);
  // Fire reads the clamped point, so the salvo goes where the dots showed.
  aimX = p.x;
  aimY = p.y;
}

void Car::Fire() {
  engine::GameObject* mz = muzzle.empty() ? nullptr : muzzle[0].get();
  // An aim point the muzzle has already passed is not fired at, but the dots are hidden in either
  // case.
  if (canFire && mz && mz->transform().position().x < aimX) {
    // Lowered before the salvo: until it is raised again, AimAt and further Fire calls launch
    // nothing.
    canFire = false;
    PlayFireSound();
    FrownAtShot();
    if (FireSalvo(true, aimX, aimY) > 0)
      if (auto* b = body.get()) b->AddTorque(1000);  // the car rocks back
  }
  ShowAimDots(false);
}

void Car::PlayFireSound() { PlayOneOf(fireClips, 1); }

// A directed shot that ignores canFire and the clamps of AimAt. The callback also runs when there
// is no muzzle, so a caller waiting for the hit can go on.
void Car::ShootAt(engine::Vec3 target, std::function<void()> onArrived) {
  engine::GameObject* mz = muzzle.empty() ? nullptr : muzzle[0].get();
  if (!mz) {
    if (onArrived) onArrived();
    return;
  }
  engine::Vec3 m = mz->transform().position();
  LayAimDots({m.x, m.y}, {target.x, target.y});
  StartRoutine(CarLobShotRoutine(target, std::move(onArrived)));
}

engine::Routine Car::CarLobShotRoutine(engine::Vec3 target, std::function<void()> onArrived) {
  co_await LightAimDotsRoutine();
  PlayFocus();
  PlayFireSound();
  Shell shot = MakeShell(std::move(onArrived));
  engine::Vec3 m = shot.from;
  // The point of the arc halfway in x; together with muzzle and target it gives the path tween
  // three points to curve through.
  engine::Vec2 top = GameHelper::ParabolaPoint({m.x, m.y}, {target.x, target.y}, (m.x + target.x) * 0.5f);
  if (auto* b = body.get()) b->AddForce(engine::Vec2{-1, -0.2f} * 5000);  // recoil
  if (!shot.shell) {
    // With no shell to fly, arrival is reported at once, or the caller would wait for a hit that
    // cannot come.
    shot.arrive();
    co_return;
  }
  engine::PathOptions options;
  options.resolution = 10;
  options.orient = true;
  engine::tweens::Path(shot.shell, {m, {top.x, top.y, 0}, {target.x, target.y, 0}}, 0.5f, options)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete(shot.arrive);
}

void Car::EnterPursuit() {
  SetDriverAnimation(drive, true);
  engine::Rigidbody2D* b = body.get();
  // Physics may not shift the body in x or turn it while the tweens do, but it can still settle
  // vertically on its wheels.
  if (b) b->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(engine::kFreezePositionX | engine::kFreezeRotation));
  // Wheels locked by an earlier stop could not be turned by the joint motors started below.
  ForEachWheel([](engine::Rigidbody2D& w) { w.SetFreezeRotation(false); });
  engine::tweens::Rotate(&gameObject(), 0, 0.5f);
  LevelHub* game = Hub();
  float seconds = game ? game->TransitionTime() : 0;
  float speed = game ? game->PursuitSpeed() : 0;
  engine::Handle<Car> self(this);
  // The distance is time times pursuit speed: 2 seconds at 8 carry the car 16 units to the right.
  // Without a hub both are zero and the car stays in place.
  engine::tweens::MoveX(&gameObject(), transform().position().x + seconds * speed, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        // The tween may outlast the car, so the handle is checked before use.
        if (Car* car = self.get()) {
          car->StopSpin();
          car->FreezeForPursuit();
        }
      });
  for (auto* j : {frontJoint.get(), backJoint.get()}) {
    if (!j) continue;
    j->SetMotor({-100 * speed, 1000});
    j->SetUseMotor(true);
  }
  UpdateEngineSound(true);
}

void Car::StopSpin() {
  if (auto* b = body.get()) b->SetAngularVelocity(0);
}

// The wheels are left out on purpose of the effect: gun and body stand still while the motors from
// EnterPursuit keep the wheels turning.
void Car::FreezeForPursuit() {
  if (auto* g = gunBody.get()) g->SetConstraints(engine::kFreezeAll);
  if (auto* b = body.get()) b->SetConstraints(engine::kFreezeAll);
}

void Car::EnterBattle() {
  // The wheels are bodies of their own: they follow the gliding car on their joints with locked
  // rotation and are pinned only once it has arrived.
  engine::Handle<Car> self(this);
  engine::tweens::MoveX(&gameObject(), battlePoint.x, 0.5f).OnComplete([self] {
    if (Car* car = self.get()) car->ForEachWheel([](engine::Rigidbody2D& w) { w.SetConstraints(engine::kFreezeAll); });
  });
  if (auto* h = hinge.get()) h->SetEnabled(false);
  if (auto* s = spring.get()) s->SetEnabled(false);
  // Pinned upright on its wheels: whatever spin the car still carries, or picks up glancing off the
  // boss, would otherwise turn it on the spot for the whole fight.
  if (auto* b = body.get()) {
    b->SetAngularVelocity(0);
    b->SetRotation(0);
    b->SetConstraints(engine::kFreezeAll);
  }
  ForEachWheel([](engine::Rigidbody2D& w) { w.SetConstraints(engine::kFreezeRotation); });
  // Ends the wheel spin that EnterPursuit started.
  for (auto* j : {frontJoint.get(), backJoint.get()})
    if (j) j->SetUseMotor(false);
  HideAims();
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1.5f, [self] {
      if (Car* car = self.get()) car->PlayFrightenReaction();
    });
  UpdateEngineSound(false);
}

void Car::PlayFrightenReaction() { PlayFrighten(); }

void Car::EndBattle() { CelebrateWin(); }

void Car::OnAttacked(bool /*hit*/) {
  if (Driver* d = driver.get()) d->PlayHitVoice();
  SetDriverAnimation(brake, false);
  AddDriverAnimation(idle, true);
}

// Retunes the loops for driving or rest and can be called again at any point of a change. Old
// tweens are killed first, or a rise and a fall would pull at the same value.
void Car::UpdateEngineSound(bool moving) {
  enginePitchTween.Kill();
  rotorPitchTween.Kill();
  rumbleFadeTween.Kill();
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  engine::AudioSource* engineSource = audio->FindSource(kEngine);
  if (!engineSource) engineSource = audio->PlaySound(kEngine, true, 1, 1, nullptr, false);
  if (engineSource) {
    enginePitchTween = TweenPitch(engineSource, moving ? 1.4f : 1.0f, 1);
    // Two sweeps at once would both add to the cutoff, so the old one ends before the new one
    // starts.
    if (filterRoutine) StopRoutine(filterRoutine);
    filterRoutine = StartRoutine(LowPassSweepRoutine(engine::Handle<engine::AudioSource>(engineSource), moving));
  }
  if (moving) {
    if (engine::AudioSource* rotor = audio->PlaySound(kRotor, true, 0.7f, 1, nullptr, false)) {
      // The rotor spins up from silence-like pitch 0 to 2.5 in one second; at rest it only sinks
      // back to 0 and its loop is not stopped here.
      rotor->pitch = 0;
      rotorPitchTween = TweenPitch(rotor, 2.5f, 1);
    }
  } else if (engine::AudioSource* rotor = audio->FindSource(kRotor)) {
    rotorPitchTween = TweenPitch(rotor, 0, 1);
  }
  // Water takes precedence over the ground type. Its sound comes in within 0.1 s and dies away
  // over 0.7 s. In braking mode there is no ground rumble.
  if (inWater) {
    if (engine::AudioSource* water = audio->PlaySound(kWater, true, 1, 1, nullptr, false))
      rumbleFadeTween = FadeVolume(water, moving ? 1.0f : 0.0f, moving ? 0.1f : 0.7f);
  } else if (!brakingMode) {
    if (engine::AudioSource* ground = audio->PlaySound(onSand ? kSand : kGrass, true, 1, 1, nullptr, false))
      rumbleFadeTween = FadeVolume(ground, moving ? 1.0f : 0.0f, 0.3f);
  }
}

// The engine sounds muffled while the car drives and open at rest, with a one-second sweep between.
engine::Routine Car::LowPassSweepRoutine(engine::Handle<engine::AudioSource> source, bool close) {
  engine::AudioSource* s = source.get();
  if (!s) co_return;
  // The rate covers the whole remaining distance in one second. Closing from 22000 gives 16000, or
  // 320 per step of 0.02. Setting the end value at t >= 1 removes the rounding left by the steps.
  float rate = close ? s->lowPassCutoff - 6000 : 22000 - s->lowPassCutoff;
  float t = 0;
  float dt = engine::Time::fixedDelta;
  while (true) {
    // The source can vanish during a wait, so it is fetched again on each pass.
    s = source.get();
    if (!s) co_return;
    if (t >= 1) {
      s->lowPassCutoff = close ? 6000 : 22000;
      co_return;
    }
    s->lowPassCutoff += (close ? -rate : rate) * dt;
    t += dt;
    co_await engine::Seconds{dt};
  }
}

void Car::SetBraking(bool on) {
  brakingMode = on;
  engine::Rigidbody2D* b = body.get();
  if (on) {
    if (b) b->SetAngularDrag(50);
    // The ground loops are cut here because UpdateEngineSound leaves them alone in braking mode.
    // Switching the mode off does not restart them; the next sound update does.
    if (MgrAudio* audio = App::GetAudio()) {
      audio->StopSound(kSand);
      audio->StopSound(kGrass);
    }
  } else if (b) {
    b->SetAngularVelocity(0);
    b->SetAngularDrag(0);
  }
}

void Car::SetOnSand(bool sand) {
  onSand = sand;
  // onSand has to be set before this call, which picks the ground loop by it. Afterwards the loop
  // of the other ground is stopped.
  UpdateEngineSound(isMoving);
  if (MgrAudio* audio = App::GetAudio()) audio->StopSound(sand ? kGrass : kSand);
}

void Car::SetInWater(bool water) {
  inWater = water;
  UpdateEngineSound(isMoving);
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  if (water) {
    // Either ground may have been playing, so both loops are stopped.
    audio->StopSound(kSand);
    audio->StopSound(kGrass);
  } else if (engine::AudioSource* loop = audio->PlaySound(kWater, true, 1, 1, nullptr, false)) {
    // This fade is kept out of rumbleFadeTween, which may already hold the ground fade started by
    // the update above.
    FadeVolume(loop, 0, 0.7f);
  }
}

engine::AudioSource* Car::PlayStartSound() {
  MgrAudio* audio = App::GetAudio();
  return audio && !carStartAudio.empty() ? audio->PlaySound(carStartAudio, false, 1, 1, nullptr, false) : nullptr;
}

void Car::SetMucus(bool show) {
  if (engine::GameObject* m = mucus.get()) m->SetActive(show);
}

void Car::ShowScar() {
  engine::SpriteRenderer* s = scar.get();
  if (!s) return;
  s->gameObject().SetActive(true);
  // An earlier fade leaves the color transparent, so it is reset before the new five-second fade
  // to alpha 0; then the object is switched off.
  s->color = {1, 1, 1, 1};
  engine::Handle<Car> self(this);
  engine::tweens::Value(
      s, [s] { return s->color; }, [s](engine::Color c) { s->color = c; }, engine::Color{1, 1, 1, 0}, 5)
      .OnComplete([self] {
        if (Car* car = self.get()) car->HideScar();
      });
}

void Car::HideScar() {
  if (engine::SpriteRenderer* s = scar.get()) s->gameObject().SetActive(false);
}

}  // namespace dino
