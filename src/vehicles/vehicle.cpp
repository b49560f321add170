/*
 * Holds the behaviour that the player's vehicles share: loading the driver, owning the held
 * power-up, firing, and fading the aim dots. Awake collects the components and starts the driver
 * load, whose callback later fills in the skeleton and animation names that every driver reaction
 * uses. A power-up changes fireNum, isHuge, isGuide and isAnaesthesia on the vehicle, and
 * FireSalvo reads them when it makes the shots. Callbacks and routines that outlive a call hold
 * handles and look the vehicle up again, because it may be destroyed in the meantime.
 */
#include "vehicles/vehicle.hpp"

#include <algorithm>
#include <cmath>

#include "core/app.hpp"
#include "core/mgr_prefab.hpp"
#include "core/saved_keys.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"
#include "core/fade_scene.hpp"
#include "vehicles/bullet.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {
// Both colours are white and differ only in alpha, so a tween between them changes opacity and not
// tint.
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kOpaque{1, 1, 1, 1};
}  // namespace

void Vehicle::Awake() {
  bodyCollider = GetComponent<engine::Collider2D>();
  body = GetComponent<engine::Rigidbody2D>();
  // The collider stays off until SetController, so the vehicle cannot be hit or touched before a
  // controller has it.
  if (auto* c = bodyCollider.get()) c->SetEnabled(false);
  LevelHub* game = Hub();
  if (engine::GameObject* pos = game ? game->BattlePos() : nullptr) battlePoint = pos->transform().position();
  buffs.clear();
  // Both directions start from the maxSpeed read from content, which replaces the defaults of the
  // two fields.
  rightMaxSpeed = leftMaxSpeed = maxSpeed;
  LoadDriver();
  aimDots.clear();
  for (auto& aim : aims) {
    engine::SpriteRenderer* dot = aim ? aim->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (dot) dot->color = kClear;  // invisible while still active
    // A missing dot still adds an empty handle, so aimDots keeps the same indices as aims and the
    // loops over it test for null.
    aimDots.emplace_back(dot);
  }
}

engine::Rigidbody2D* Vehicle::GetBody() const { return body.get(); }
Driver* Vehicle::GetDriver() const { return driver.get(); }

void Vehicle::SetController(PlayerController* player) {
  controller = player;
  if (auto* c = bodyCollider.get()) c->SetEnabled(true);
}

void Vehicle::LoadDriver() {
  // A saved choice wins over the driverId that content gave; without one the content's value
  // stands.
  if (SavedKeys::HasDriver()) driverId = SavedKeys::DriverId();
  MgrPrefab* prefab = App::GetPrefab();
  if (!prefab) return;
  // The callback may run after the vehicle is gone, so it captures a handle and not this.
  engine::Handle<Vehicle> self(this);
  engine::GameObject* parent = driverPos ? driverPos.get() : &gameObject();
  prefab->Create(parent, driverId, engine::Vec3{}, [self](engine::GameObject* created) {
    if (Vehicle* v = self.get()) v->OnDriverLoaded(created);
  });
}

void Vehicle::OnDriverLoaded(engine::GameObject* created) {
  Driver* d = created ? created->GetComponentInChildren<Driver>() : nullptr;
  if (!d) {
    engine::Log::Warning("The driver '" + driverId + "' has no Driver");
    return;
  }
  // The driver takes driverPos's size and turn: the placement kept its world scale.
  created->transform().SetLocalScale({1, 1, 1});
  created->transform().SetLocalRotation(0);
  driver = d;
  driverSkeleton = d->driver;
  drive = d->drive;
  idle = d->idle;
  frighten = d->frighten;
  focus = d->focus;
  frown = d->frown;
  cheer1 = d->cheer1;
  cheer2 = d->cheer2;
  brake = d->brake;
  start = d->start;
  retreat = d->retreat;
  FadeScene::FadeIn();
}

// The old power-up must go before the new one is applied. When one huge replaces another, the old
// OnRemove clears isHuge and the new OnApply then sets it; in the other order the vehicle would
// hold the power-up with the flag off.
void Vehicle::AddBuff(std::unique_ptr<VehicleBuff> buff) {
  if (!buff) return;
  if (!buffs.empty()) RemoveBuff(buffs.front().get());
  buffs.push_back(std::move(buff));
  buffs.back()->OnApply();
}

// The pointer is only compared with the held ones, so asking to remove a power-up that is not in
// the list does nothing.
void Vehicle::RemoveBuff(VehicleBuff* buff) {
  auto it = std::find_if(buffs.begin(), buffs.end(), [buff](auto& b) { return b.get() == buff; });
  if (it == buffs.end()) return;  // already dropped: its kind went back once
  std::unique_ptr<VehicleBuff> held = std::move(*it);  // alive through its OnRemove
  // The entry leaves the list before OnRemove runs, so a nested call for the same power-up finds
  // nothing and the kind is not given back twice.
  buffs.erase(it);
  held->OnRemove();
}

void Vehicle::UpdateBuffs(float dt) {
  // A power-up that expires asks to be removed from inside its Tick: it is only marked there and
  // dropped after the loop, so the list never changes while it is walked. The player controller
  // passes the frame time.
  std::vector<VehicleBuff*> expired;
  for (auto& b : buffs)
    if (b->Advance(dt)) expired.push_back(b.get());
  // Expire goes through the player controller and can change the list, so each pointer is looked
  // up again before it is used.
  for (VehicleBuff* b : expired)
    if (std::any_of(buffs.begin(), buffs.end(), [b](auto& held) { return held.get() == b; })) b->Expire();
}

void Vehicle::PhysicsStep() {
  if (isMoving) MoveStep();
  else IdleStep();
  // Read after the step, so the hub gets the velocity the step has just set; a vehicle without a
  // body reports zero.
  engine::Vec2 velocity = body ? body->velocity() : engine::Vec2{};
  if (LevelHub* game = Hub()) game->OnVehicleMotion(velocity, cameraOffset);
}

void Vehicle::AdvancePursuit() {
  LevelHub* game = Hub();
  if (!game) return;
  // Speed times frame time gives the distance: at a speed of 6 and a frame of 0.02 s the vehicle
  // moves 0.12 units.
  transform().Translate({game->PursuitSpeed() * engine::Time::delta, 0, 0});
}

engine::Routine Vehicle::FireCooldown() {
  if (coolingDown) {
    co_await engine::NextFrame{};
    co_return;
  }
  coolingDown = true;
  engine::Handle<Vehicle> self(this);
  co_await engine::Seconds{bulletCD};
  // The vehicle may have been destroyed during the wait. This routine only sets canFire to true;
  // clearing it is left to the code that fires.
  if (Vehicle* v = self.get()) {
    v->canFire = true;
    v->coolingDown = false;
  }
}

void Vehicle::ShowAimDots(bool show) {
  // Only a repeated show is skipped. A hide always runs, so it also clears dots that
  // LightAimDotsRoutine lit without setting aimShown_.
  if (show && aimShown_) return;
  aimShown_ = show;
  // Each call takes a new number. If a hide takes 4 and a show then takes 5, the hide's completion
  // finds 5, not its own 4, and leaves the dot active.
  int fade = ++aimFades_;
  engine::Handle<Vehicle> self(this);
  for (auto& handle : aimDots) {
    engine::SpriteRenderer* dot = handle.get();
    if (!dot) continue;
    // Two tweens on one dot would both write its colour. The new one starts from the current
    // colour, so a fade interrupted halfway turns round without a jump.
    engine::tweens::Kill(dot);
    if (show) dot->gameObject().SetActive(true);
    engine::Tween t = engine::tweens::Value(
        dot, [dot] { return dot->color; }, [dot](engine::Color c) { dot->color = c; }, show ? kOpaque : kClear, 0.5f);
    if (!show) {
      engine::Handle<engine::GameObject> object(&dot->gameObject());
      t.OnComplete([self, object, fade] {  // the dot's own hide closure
        Vehicle* v = self.get();
        if (v && v->aimFades_ == fade)
          if (engine::GameObject* o = object.get()) o->SetActive(false);
      });
    }
  }
}

void Vehicle::SetDriverAnimation(const std::string& name, bool loop) {
  if (auto* s = driverSkeleton.get(); s && !name.empty()) s->SetAnimation(0, name, loop);
}

void Vehicle::AddDriverAnimation(const std::string& name, bool loop, float delay) {
  if (auto* s = driverSkeleton.get(); s && !name.empty()) s->AddAnimation(0, name, loop, delay);
}

bool Vehicle::DriverPlaying(const std::string& name) const {
  auto* s = driverSkeleton.get();
  return s && !name.empty() && s->CurrentAnimationName(0) == name;
}

bool Vehicle::DriverPlayingPart(const std::string& part) const {
  auto* s = driverSkeleton.get();
  // A plain substring test that respects case: the part "cheer" matches "cheer_1" as well as
  // "big_cheer".
  return s && !part.empty() && s->CurrentAnimationName(0).find(part) != std::string::npos;
}

int Vehicle::FireSalvo(bool parabola, float aimX, float aimY) {
  LevelHub* game = Hub();
  int made = 0;
  // With fireNum 3 and two muzzles, two shots are wanted. Empty muzzle handles inside that range
  // are skipped, not replaced by later ones.
  int wanted = std::min<int>(fireNum, static_cast<int>(muzzle.size()));
  for (int i = 0; i < wanted; ++i) {
    engine::GameObject* origin = muzzle[static_cast<std::size_t>(i)].get();
    if (!origin || bullet.empty()) continue;
    engine::GameObject* shot = engine::Instantiate(bullet, origin->transform().position(), origin->transform().rotation());
    Bullet* b = shot ? shot->GetComponent<Bullet>() : nullptr;
    // A copy without a Bullet would never act as a shot, so it is destroyed and not counted.
    if (!b) {
      if (shot) engine::Destroy(shot);
      continue;
    }
    b->ballistic = parabola ? BallisticType::parabola : BallisticType::straight;
    if (parabola) {
      b->TargetY = aimY;
      // The three targets share one height and spread by 3 units: for aimX 10 they are 10, 13 and
      // 7.
      b->TargetX = i == 0 ? aimX : i == 1 ? aimX + 3 : aimX - 3;
    }
    if (isHuge) {
      b->isHuge = true;
      shot->transform().SetLocalScale(shot->transform().localScale() * 1.5f);
    }
    b->isGuide = isGuide;
    b->isAnaesthesia = isAnaesthesia;
    if (game) game->RegisterSpawned(shot);
    ++made;
  }
  if (made == 0) {
    engine::Log::Warning("No shot could be fired from '" + gameObject().name() + "'");
    canFire = true;  // nothing will finish, so nothing would give the fire back
    return 0;
  }
  // The hub is told the number really made, after every shot is registered, so it does not wait
  // for shots that were skipped.
  if (game) game->BeginSalvo(made);
  return made;
}

engine::Routine Vehicle::LightAimDotsRoutine() {
  for (auto& handle : aimDots) {
    if (engine::SpriteRenderer* dot = handle.get()) {
      dot->gameObject().SetActive(true);
      engine::tweens::Value(
          dot, [dot] { return dot->color; }, [dot](engine::Color c) { dot->color = c; }, kOpaque, 0.05f);
    }
    // The pause also runs for a missing dot, so the length depends only on the count: eight dots
    // take 8 x 0.05 + 0.5 = 0.9 s.
    co_await engine::Seconds{0.05};
  }
  co_await engine::Seconds{0.5};
}

Vehicle::Shell Vehicle::MakeShell(std::function<void()> onArrived) {
  engine::GameObject* mz = muzzle.empty() ? nullptr : muzzle[0].get();
  engine::Vec3 at = mz ? mz->transform().position() : transform().position();
  engine::GameObject* shell = bullet.empty() ? nullptr : engine::Instantiate(bullet, at, 0);
  // With its Bullet switched off the copy does not fly by itself, and the caller's tween alone
  // moves it.
  if (shell)
    if (auto* b = shell->GetComponent<Bullet>()) b->SetEnabled(false);
  engine::Handle<engine::GameObject> held(shell);
  engine::Handle<Vehicle> self(this);
  // The vehicle is looked up after onArrived, since that callback may destroy it. The shell is
  // held by handle for the same reason: it may be gone before it arrives.
  auto arrive = [self, held, onArrived = std::move(onArrived)] {
    if (engine::GameObject* s = held.get()) engine::Destroy(s);
    if (onArrived) onArrived();
    if (Vehicle* v = self.get()) {
      v->ShowAimDots(false);
      v->PlayCheer();
    }
  };
  return {at, shell, std::move(arrive)};
}

void Vehicle::LimitTilt(float maxEuler) {
  engine::Rigidbody2D* b = body.get();
  if (!b) return;
  // fmod keeps the sign, so negative angles are shifted into 0 to 360 next. With maxEuler 30, a
  // rotation of 400 becomes 40 and is set to 30; -45 becomes 315 and is set to 330; 350 is within
  // the limit and left alone.
  float z = std::fmod(b->rotation(), 360.0f);
  if (z < 0) z += 360;
  if (maxEuler < z && z < 180) b->SetRotation(maxEuler);
  else if (z >= 180 && z < 360 - maxEuler) b->SetRotation(360 - maxEuler);
}

void Vehicle::PlayDriver(const std::string& once) {
  SetDriverAnimation(once, false);
  // Queued behind the reaction on the same track, so the driver falls back to idling without any
  // further call.
  AddDriverAnimation(idle, true, 0);
}

void Vehicle::PlayFrighten() {
  if (Driver* d = driver.get()) d->PlayFrightenVoice();
  PlayDriver(frighten);
}

void Vehicle::PlayBrake() { PlayDriver(brake); }

void Vehicle::PlayFocus() {
  if (Driver* d = driver.get()) d->PlayFocusVoice();
  PlayDriver(frown);
}

void Vehicle::FrownAtShot() {
  if (Driver* d = driver.get()) d->PlayFocusVoice();
  SetDriverAnimation(frown, false);
  // The follow-up is chosen when the shot goes; a change of inBattle during the frown does not
  // alter what is queued.
  AddDriverAnimation(inBattle ? idle : drive, true);
}

void Vehicle::CelebrateWin() {
  // One draw, 0 or 1, picks both the animation and the voice, so the two match.
  int i = engine::Random::Range(0, 2);
  SetDriverAnimation(i == 0 ? cheer1 : cheer2, true);
  if (Driver* d = driver.get()) d->PlayCheerVoice(i);
  HideAims();
}

void Vehicle::HideAims() {
  // Switched off at once, so the next aim must fade them in again: a finger held across this
  // would otherwise leave them marked shown and never lit.
  aimShown_ = false;
  ++aimFades_;
  for (auto& dot : aimDots)
    if (engine::SpriteRenderer* d = dot.get()) {
      // The tween is killed before the colour is set, or it would overwrite the clear colour on
      // its next step.
      engine::tweens::Kill(d);
      d->color = kClear;
    }
  // Walks aims and not aimDots, so aim objects without a sprite renderer are switched off too.
  for (auto& a : aims)
    if (engine::GameObject* o = a.get()) o->SetActive(false);
}

// Unlike CelebrateWin, the cheer plays once and returns to idle, and the aim dots are left as they
// are.
void Vehicle::PlayCheer() {
  int i = engine::Random::Range(0, 2);
  if (Driver* d = driver.get()) d->PlayCheerVoice(i);
  PlayDriver(i == 0 ? cheer1 : cheer2);
}

}  // namespace dino
