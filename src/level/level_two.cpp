/*
 * Plays the second level's opening, ambush and venom scenes as coroutines, with a fixed-step timer
 * beside them that spawns a fish. PlayOpening fills the typed creature handles first, and the
 * scenes fetch creatures from them again after a wait, since one may be gone by then. Two
 * checkpoints on the slope work as a pair: BeginBraking turns on the car's brake and a sound loop,
 * and ReachSand turns both off. The ambush and venom scenes end by setting Exploration, which
 * StartChomper sets itself only when there is no plant.
 */
#include "level/level_two.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/game_controller.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {
namespace {
using engine::Ease;
using engine::TweenClock;
using engine::Vec3;

// The name must be the one the clip was started with: BeginBraking loops dt_02_09 and ReachSand
// stops it by that name.
void StopClip(const std::string& name) {
  if (MgrAudio* audio = App::GetAudio()) audio->StopSound(name);
}

// A horizontal move by dx, in frames unless a clock is chained.
engine::Tween MoveXBy(engine::GameObject* object, float dx, float duration) {
  if (!object) return {};
  return engine::tweens::MoveX(object, object->transform().position().x + dx, duration);
}
}  // namespace

void LevelTwo::Describe(engine::Fields<LevelTwo>& f) {
  DescribeLevel(f);
  DescribeLiftStart(f);
  f.Add("chomper", &LevelTwo::chomper).Add("offset", &LevelTwo::offset).Add("fallenLeaves", &LevelTwo::fallenLeaves);
  f.Add("fishStart", &LevelTwo::fishStart).Add("jumpFish", &LevelTwo::jumpFish);
}

void LevelTwo::PlayOpening() {
  LevelController::PlayOpening();
  dilophosaurus_ = dynamic_cast<Dilophosaurus*>(boss.get());
  smallAnkylosaurus_ = dynamic_cast<SmallAnkylosaurus*>(prey.get());
  bigAnkylosaurus_ = dynamic_cast<BigAnkylosaurus*>(supporter.get());
  // Stored before the opening plays, so the overlay can fade it out.
  monitorClip = "anm_02_monitor";
  StartRoutine(OpeningRoutine());
}

engine::Routine LevelTwo::OpeningRoutine() {
  if (UIController* overlay = ui.get()) overlay->ShowWarning();
  PlayClip(monitorClip);
  if (SmallAnkylosaurus* p = smallAnkylosaurus_.get()) {
    p->SetAnimation(p->eat, true);
    engine::Handle<SmallAnkylosaurus> hp(p);
    // The quake comes at 1.3 s and the huddle after inOutTime, so inOutTime has to stay above 1.3;
    // otherwise this delayed call would replace the huddle.
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(1.3f, this, [hp] {
        if (SmallAnkylosaurus* prey = hp.get()) prey->SetAnimation(prey->quake, true);
      });
  }
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    MoveXBy(&b->gameObject(), 8, 1).SetEase(Ease::InQuad);
    b->SetAnimation(b->jump, false);
    b->AddAnimation(b->yell, false);
    b->AddAnimation(b->idle, true);
  }
  co_await engine::Seconds{inOutTime};
  if (SmallAnkylosaurus* p = smallAnkylosaurus_.get()) p->SetAnimation(p->huddle, false);
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    b->SetAnimation(b->walk, true);
    MoveXBy(&b->gameObject(), 4, 2).SetEase(Ease::Linear);
  }
  co_await engine::Seconds{2};
  if (Dilophosaurus* b = dilophosaurus_.get()) b->SetAnimation(b->idle, true);
}

void LevelTwo::RoleEnter() {
  LevelController::RoleEnter();
  // The start is on the paved lift; the sand comes later on the route.
  StartDoorAndLiftOffSand();
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelTwo::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelTwo::StartBossAmbush),
      On("Chomper", &LevelTwo::StartChomper),
      On("Braking", &LevelTwo::BeginBraking),
      On("Sand", &LevelTwo::ReachSand),
      On("Venom", &LevelTwo::StartVenom),
      On("Pursuit", &LevelTwo::BeginPursuit),
      On("Battle", &LevelTwo::BeginBattle),
  });
}

void LevelTwo::FixedUpdate() {
  fishTimer += engine::Time::fixedDelta;
  if (fishTimer < kFishInterval) return;
  // Starting again from zero drops the overshoot, so the gap is 8 s rounded up to a whole physics
  // step: with steps of 0.03 s, 267 of them or 8.01 s.
  fishTimer = 0;
  SpawnFish();
}

void LevelTwo::SpawnFish() {
  engine::GameObject* start = fishStart.get();
  // The timer has already been reset, so a missing start point or template skips this fish and the
  // next try comes 8 s later.
  if (!start || jumpFish.empty()) return;
  engine::Instantiate(jumpFish, start->transform().position(), 0, start);
}

void LevelTwo::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

engine::Routine LevelTwo::BossAmbushRoutine() {
  KnockBack(2);
  engine::Handle<CameraController> camera(Camera());
  if (CameraController* c = camera.get()) c->SetTargetInfluence(c->TargetIndex("CamTarget0"), 1, 1, 0, 2);
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    b->SetAnimation(b->yell, false);
    GameHelper::PlayClipOn(&b->gameObject(), "vo_shuang_roar01");
  }
  if (SmallAnkylosaurus* p = smallAnkylosaurus_.get()) {
    p->SetAnimation(p->sway, true);
    GameHelper::PlayClipOn(&p->gameObject(), "vo_jia_sway");
  }
  Frighten();
  co_await engine::Seconds{1.667};
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    b->AddAnimation(b->walk, true);
    engine::Handle<Dilophosaurus> hb(b);
    // Due to end half a second before the 2 s wait below does, so its idle does not overwrite the
    // flinch that follows.
    MoveXBy(&b->gameObject(), 4, 1.5f).SetEase(Ease::Linear).SetClock(TweenClock::Fixed).OnComplete([hb] {
      if (Dilophosaurus* boss = hb.get()) boss->SetAnimation(boss->idle, true);
    });
  }
  co_await engine::Seconds{2};
  ShootBossToFlinch();
  co_await engine::Seconds{2.6};
  // Sets how long the next wait lasts; without a prey it is 0 and the routine goes on.
  const float uncurl = smallAnkylosaurus_ ? smallAnkylosaurus_->Uncurl() : 0;
  co_await engine::Seconds{uncurl};
  if (CameraController* c = camera.get()) c->SetTargetInfluence(c->TargetIndex("CamTarget0"), 0, 0, 0, 2);
  if (SmallAnkylosaurus* p = smallAnkylosaurus_.get()) {
    GameHelper::PlayClipOn(&p->gameObject(), "vo_jia_shout01");
    engine::Handle<SmallAnkylosaurus> hp(p);
    // The boss's wait below is the same 1.5 s, which gives the prey time to cover its 10 units
    // before the boss runs.
    engine::tweens::Move(&p->gameObject(), p->transform().position() + Vec3{10, 0, 0}, 1.5f).OnComplete([hp] {
      if (SmallAnkylosaurus* prey = hp.get()) prey->ReturnToPursuit(nullptr);
    });
  }
  co_await engine::Seconds{1.5};
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(15, true, b->sign);
  }
  co_await engine::Seconds{0.5};
  SetGameStage(LevelStage::Exploration);
}

void LevelTwo::StartChomper() {
  KnockBack(2);
  Chomper* plant = chomper.get();
  // With no plant to take the car, the stage is set here so that the route can go on.
  if (!plant) {
    SetGameStage(LevelStage::Exploration);
    return;
  }
  plant->SwallowVehicle(fallenLeaves.get());
}

void LevelTwo::BeginBraking() {
  StopClip("grass_car");
  if (Car* car = Game() ? Game()->GetCar() : nullptr) car->SetBraking(true);
  PlayClip("dt_02_09", true);
  if (engine::ParticleSystem* leaves = fallenLeaves.get()) leaves->Stop();
}

void LevelTwo::ReachSand() {
  if (Car* car = Game() ? Game()->GetCar() : nullptr) {
    car->SetBraking(false);
    // Takes away the speed left from the slope, so the car begins the sand at rest.
    if (engine::Rigidbody2D* body = car->GetBody()) body->SetVelocity({0, 0});
    car->SetOnSand(true);
  }
  StopClip("dt_02_09");
}

void LevelTwo::StartVenom() {
  if (Dilophosaurus* b = dilophosaurus_.get()) b->SetSandFootsteps(true);
  StartRoutine(VenomRoutine());
}

// Counted from the start, the first spit comes at 1.5 s, the shake stops at 4.5, the second spit
// comes at 5.5, the boss runs at 8.5 and Exploration is set at 9.5.
engine::Routine LevelTwo::VenomRoutine() {
  engine::Handle<CameraController> camera(Camera());
  engine::Handle<PlayerController> player(Player());
  KnockBack(2);
  if (CameraController* c = camera.get()) {
    c->SetOffset(0, 4);
    // The index is kept in a member because the camera lets go of this same target near the end of
    // the routine.
    if (Dilophosaurus* b = dilophosaurus_.get()) bossCameraTarget_ = c->AddTarget(&b->gameObject(), {0, 0}, 1, 1);
  }
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    b->SetAnimation(b->sign, false);
    GameHelper::PlayClipOn(&b->gameObject(), "vo_shuang_sign");
  }
  co_await engine::Seconds{1.5};

  // A: the first ball is meant for the car, and splashes it.
  auto onCarHit = [camera, player] {
    if (CameraController* c = camera.get()) c->Shake(true);
    if (PlayerController* p = player.get()) {
      p->Frighten();
      if (Car* car = p->GetCar()) {
        car->ShowScar();
        car->SetMucus(true);
      }
    }
  };
  // B: the second is taken by the supporter.
  auto onShieldHit = [player] {
    if (PlayerController* p = player.get()) p->Frighten();
  };
  auto spit = [this](Vec3 at, std::function<void()> onLanded, bool atDinosaur) {
    Dilophosaurus* b = dilophosaurus_.get();
    if (!b) return;
    // Target and callback are set before the spit animation starts. Without a boss this is not
    // reached, so no landing callback is handed over and the car stays unmarked.
    b->SetVenomTarget(at, std::move(onLanded), atDinosaur);
    b->SetAnimation(b->spit, false);
    b->AddAnimation(b->idle, true);
    GameHelper::PlayClipOn(&b->gameObject(), "vo_shuang_split");
  };
  GameController* g = Game();
  // Each spit is aimed from the car's position at that moment. With the car at x = 40 and offset.x
  // = 6, the first goes to 43 and the second, if the car has not moved, to 46.
  spit((g ? g->GetVehiclePosition() : Vec3{}) + offset * 0.5f, onCarHit, false);
  co_await engine::Seconds{3};
  // Ends the shake that onCarHit began. The ball has to land within 3 s of the spit, or the shake
  // would start after this call.
  if (CameraController* c = camera.get()) c->Shake(false);
  co_await engine::Seconds{1};
  g = Game();
  spit((g ? g->GetVehiclePosition() : Vec3{}) + offset, onShieldHit, true);
  if (BigAnkylosaurus* s = bigAnkylosaurus_.get()) {
    Dilophosaurus* b = dilophosaurus_.get();
    // The time passed on is the ball's flight plus half a second, so a flight of 1.2 s gives 1.7;
    // without a boss a default Venom supplies the flight time.
    s->ShieldVehicle((b ? b->VenomFlyTime() : Venom{}.flyTime) + 0.5f);
  }
  co_await engine::Seconds{3};
  if (Dilophosaurus* b = dilophosaurus_.get()) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(6, false, "");
  }
  if (CameraController* c = camera.get()) c->SetTargetInfluence(bossCameraTarget_, 0, 0, 0, 2);
  co_await engine::Seconds{1};
  SetGameStage(LevelStage::Exploration);
}

void LevelTwo::BeginPursuit() {
  if (Dilophosaurus* b = dilophosaurus_.get()) b->SetAnimation(b->runYell, true);
  if (SmallAnkylosaurus* p = smallAnkylosaurus_.get()) p->SetAnimation(p->run, true);
  SetGameStage(LevelStage::EnterPursuit);
  if (CameraController* c = Camera()) c->SetOffset(0, 8);
}

void LevelTwo::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
