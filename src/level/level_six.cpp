/*
 * Plays a land level whose checkpoints set off an ambush, falling meteors, a UFO scene and a
 * rampage before the chase. The scenes that need the player still begin with KnockBack, and stage
 * Exploration ends them. Some of the action lives in routines of the boss and the swarm, but they
 * are started through this level, so StopAllRoutines ends them too. Camera shake and rain are
 * switches that outlast the method that sets them: a later checkpoint has to turn them off.
 */
#include "level/level_six.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_tool.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/game_controller.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {
namespace {
using engine::Vec3;

// The camera's first follow target: the boss's side of the cut-scenes.
constexpr const char* kBossCameraTarget = "CamTarget0";
}  // namespace

// The three typed animal handles are not registered, because PlayOpening takes them from boss,
// prey and supporter.
void LevelSix::Describe(engine::Fields<LevelSix>& f) {
  DescribeLevel(f);
  DescribeLiftStart(f);
  f.Add("liftHeight", &LevelSix::liftHeight).Add("ufo", &LevelSix::ufo).Add("swarm", &LevelSix::swarm);
  f.Add("rain", &LevelSix::rain);
}

// A cast to the wrong type gives null, and the scenes then pass over that animal.
void LevelSix::PlayOpening() {
  LevelController::PlayOpening();
  ceratosaurus_ = dynamic_cast<Ceratosaurus*>(boss.get());
  smallMaiasaura_ = dynamic_cast<SmallMaiasaura*>(prey.get());
  bigMaiasaura_ = dynamic_cast<BigMaiasaura*>(supporter.get());
  // Stored before the opening plays, so the overlay can fade it out.
  monitorClip = "anm_06_monitor";
  StartRoutine(OpeningRoutine());
}

// The boss comes in by two moves, 6 units walking and 4.5 jumping: from x = -10 it gets to -4 and
// then to 0.5. The wait equals the first move's two seconds; a shorter one would let the two moves
// overlap on the same object.
engine::Routine LevelSix::OpeningRoutine() {
  if (UIController* overlay = ui.get()) overlay->ShowWarning();
  PlayClip(monitorClip);
  if (SmallMaiasaura* p = smallMaiasaura_.get()) p->SetAnimation(p->play, true);
  if (Ceratosaurus* b = ceratosaurus_.get()) {
    b->SetAnimation(b->walk, true);
    MoveBy(&b->gameObject(), {6, 0, 0}, 2);
  }
  co_await engine::Seconds{2};
  if (Ceratosaurus* b = ceratosaurus_.get()) {
    MoveBy(&b->gameObject(), {4.5f, 0, 0}, inOutTime);
    b->SetAnimation(b->jump, false);
    b->AddAnimation(b->yell, false);
    b->AddAnimation(b->idle, true);
  }
  if (SmallMaiasaura* p = smallMaiasaura_.get()) {
    p->AddAnimation(p->scare, false);
    p->AddAnimation(p->quake, true, 1.2f);
  }
}

void LevelSix::RoleEnter() {
  LevelController::RoleEnter();
  // The height goes in before the start, so that the lift already has it when it sets off.
  SetLiftHeight(liftHeight);
  StartDoorAndLift();
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelSix::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelSix::StartBossAmbush),
      On("Headbutt", &LevelSix::StartMeteorHeadbutt),
      On("Shower", &LevelSix::StartMeteorShower),
      On("Rain", &LevelSix::StartRain),
      On("Ufo", &LevelSix::CallUfo),
      On("Rampage", &LevelSix::StartRampage),
      On("Pursuit", &LevelSix::BeginPursuit),
      On("Battle", &LevelSix::BeginBattle),
  });
}

void LevelSix::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

// Runs seven seconds: the camera turns to the boss after one, the prey takes fright after two, the
// shot is fired after three, and at seven the boss runs off and control returns.
engine::Routine LevelSix::BossAmbushRoutine() {
  KnockBack(2);
  co_await engine::Seconds{1};
  if (CameraController* c = Camera()) c->SetTargetInfluence(c->TargetIndex(kBossCameraTarget), 1, 1, 0, 2);
  if (Ceratosaurus* b = ceratosaurus_.get()) {
    b->SetAnimation(b->yell, false);
    GameHelper::PlayClipOn(&b->gameObject(), "vo_jiao_roar03");
  }
  co_await engine::Seconds{1};
  Frighten();
  if (SmallMaiasaura* p = smallMaiasaura_.get()) {
    p->SetAnimation(p->scare, false);
    p->AddAnimation(p->quake, true);
    GameHelper::PlayClipOn(&p->gameObject(), "vo_ci_quake");
  }
  co_await engine::Seconds{1};
  if (Ceratosaurus* b = ceratosaurus_.get()) {
    b->SetAnimation(b->idle, true);
    engine::Handle<LevelSix> self(this);
    // Handed to the shot, or called directly when there is no vehicle, so the boss flinches and
    // the prey flees in both cases.
    auto onShot = [self] {
      if (LevelSix* l = self.get()) l->OnAmbushShotArrived();
    };
    if (Vehicle* vehicle = PlayerVehicle()) vehicle->ShootAt(b->transform().position() + Vec3{0, 2, 0}, onShot);
    else onShot();
  }
  // This wait does not depend on the shot. The prey flees half a second after the hit, so a flight
  // of up to 3.5 seconds still fits in before control returns.
  co_await engine::Seconds{4};
  if (Ceratosaurus* b = ceratosaurus_.get()) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(3, true, "");
  }
  SetGameStage(LevelStage::Exploration);
}

// Where the shot lands the boss flinches; half a second later the prey flees to its pursuit place.
void LevelSix::OnAmbushShotArrived() {
  if (Ceratosaurus* b = ceratosaurus_.get()) {
    b->PlayHitVoice();
    b->SetAnimation(b->hit, false);
    b->AddAnimation(b->idle, true);
  }
  engine::Handle<LevelSix> self(this);
  // Runs later, so it reaches the level through a handle and does nothing if the level has gone.
  // It also takes the camera's influence off the boss's side, which BossAmbushRoutine had put on.
  auto flee = [self] {
    LevelSix* l = self.get();
    if (!l) return;
    if (SmallMaiasaura* p = l->smallMaiasaura_.get()) {
      p->SetAnimation(p->run, true);
      engine::Handle<SmallMaiasaura> hp(p);
      // The run animation loops, so the callback has to switch to idle once the prey is back at
      // its place.
      p->ReturnToPursuit([hp] {
        if (SmallMaiasaura* prey = hp.get()) prey->SetAnimation(prey->idle, true);
      });
    }
    if (CameraController* c = l->Camera()) c->SetTargetInfluence(c->TargetIndex(kBossCameraTarget), 0, 0, 0, 2);
    if (Ceratosaurus* b = l->ceratosaurus_.get()) GameHelper::PlayClipOn(&b->gameObject(), "vo_ci_shout01");
  };
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.5f, this, flee);
  else flee();
}

void LevelSix::StartMeteorHeadbutt() {
  KnockBack(2);
  engine::Handle<LevelSix> self(this);
  // Delayed by a second to let the knock-back play out first; without the tool the scene goes on
  // at once.
  auto focus = [self] {
    if (LevelSix* l = self.get()) l->FocusMeteorHeadbutt();
  };
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1, this, focus);
  else focus();
}

void LevelSix::FocusMeteorHeadbutt() {
  Ceratosaurus* b = ceratosaurus_.get();
  if (CameraController* c = Camera()) {
    c->SetOffset(0, 2);
    // The index test keeps the boss from being entered twice in the camera's list.
    if (b && c->TargetIndex(&b->gameObject()) < 0) c->AddTarget(&b->gameObject(), {0, 2}, 1, 1);
  }
  if (BigMaiasaura* s = bigMaiasaura_.get()) s->Show();
  // Without a boss there is no head-butt to play, so control is given back here. With one, this
  // method leaves the stage as it is.
  if (b) StartRoutine(b->MeteorHeadbutt());
  else SetGameStage(LevelStage::Exploration);
}

// The shake has no end of its own here: it lasts until StartRain switches it off, which also stops
// the shower's routine.
void LevelSix::StartMeteorShower() {
  if (CameraController* c = Camera()) c->Shake(true);
  if (MeteoricSwarm* s = swarm.get()) StartRoutine(s->MeteorShower());
}

// Only this script's own routines stop here (the shower and any cut-scene of it still running); the
// hub, the player and the camera on the same object keep theirs.
void LevelSix::StartRain() {
  SetRain(true);
  if (CameraController* c = Camera()) c->Shake(false);
  StopAllRoutines();
}

void LevelSix::CallUfo() {
  KnockBack(2);
  // The flag is added by OR to the constraints the body already has; setting it alone would drop
  // them.
  if (Car* car = PlayerCar())
    if (engine::Rigidbody2D* body = car->GetBody())
      body->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(body->constraints() | engine::kFreezePositionX));
  if (Ufo* u = ufo.get()) u->ShrinkHugeStone();
  else SetGameStage(LevelStage::Exploration);
}

// The stage is set here only when there is no boss to rampage. The rain begun by StartRain ends at
// this point in both cases.
void LevelSix::StartRampage() {
  KnockBack(2);
  if (Ceratosaurus* b = ceratosaurus_.get()) StartRoutine(b->Rampage());
  else SetGameStage(LevelStage::Exploration);
  SetRain(false);
}

// The offset is set after the stage change, so (0, 6) is what stands when the method returns.
void LevelSix::BeginPursuit() {
  if (Ceratosaurus* b = ceratosaurus_.get()) b->SetAnimation(b->run, true);
  if (SmallMaiasaura* p = smallMaiasaura_.get()) p->SetAnimation(p->run, true);
  SetGameStage(LevelStage::EnterPursuit);
  if (CameraController* c = Camera()) c->SetOffset(0, 6);
}

void LevelSix::BeginBattle() {
  SetGameStage(LevelStage::EnterBattle);
  if (BigMaiasaura* s = bigMaiasaura_.get()) s->StopRunning();
}

// Switches all the rain emitters together and skips empty handles.
void LevelSix::SetRain(bool on) {
  for (auto& r : rain)
    if (engine::ParticleSystem* p = r.get()) on ? p->Play() : p->Stop();
}

}  // namespace dino
