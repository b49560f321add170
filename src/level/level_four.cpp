/*
 * Scripts a car level as routines that are started by the opening or by a checkpoint. PlayOpening
 * has to run first: it narrows the base's boss, prey and supporter to their concrete types, and
 * the later steps work through those typed handles. After a wait the routines look the creatures
 * and the camera up again, since a handle may have gone empty meanwhile. The ambush and the rescue
 * lead back to Exploration, and the last two checkpoints enter the pursuit and the battle.
 */
#include "level/level_four.hpp"

#include "core/game_helper.hpp"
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

// Only airWall is added to the base's fields. The typed creature handles are left out because
// PlayOpening derives them from the base's own.
void LevelFour::Describe(engine::Fields<LevelFour>& f) {
  DescribeLevel(f);
  DescribeLiftStart(f);
  f.Add("airWall", &LevelFour::airWall);
}

// A creature that is absent or of another type leaves its typed handle empty. The steps that use
// it are then skipped or take their fallback.
void LevelFour::PlayOpening() {
  LevelController::PlayOpening();
  suchomimus_ = dynamic_cast<Suchomimus*>(boss.get());
  smallDiplodocus_ = dynamic_cast<SmallDiplodocus*>(prey.get());
  bigDiplodocus_ = dynamic_cast<BigDiplodocus*>(supporter.get());
  // Stored before the opening plays, so the overlay can fade it out.
  monitorClip = "anm_04_monitor";
  StartRoutine(OpeningRoutine());
}

engine::Routine LevelFour::OpeningRoutine() {
  if (UIController* overlay = ui.get()) overlay->ShowWarning();
  PlayClip(monitorClip);
  if (SmallDiplodocus* p = smallDiplodocus_.get()) p->SetAnimation(p->drink, true);
  if (Suchomimus* b = suchomimus_.get()) {
    b->SetAnimation(b->walk, true);
    engine::Handle<Suchomimus> hb(b);
    // The routine ends after 1 s; the walk goes on to its end.
    MoveBy(&b->gameObject(), {10, 0, 0}, 2).OnComplete([hb] {
      if (Suchomimus* boss = hb.get()) boss->SetAnimation(boss->idle, true);
    });
  }
  co_await engine::Seconds{1};
}

void LevelFour::RoleEnter() {
  LevelController::RoleEnter();
  // The car keeps its own ground surface.
  StartDoorAndLift();
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelFour::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelFour::StartBossAmbush),
      On("Rescue", &LevelFour::StartRescue),
      On("Pursuit", &LevelFour::BeginPursuit),
      On("Battle", &LevelFour::BeginBattle),
  });
}

void LevelFour::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

// The waits add up to 9.5 s: fright at 1 s, the boss's advance at 2 s, the shot at 4 s, the prey's
// flight at 7.6 s, the boss's at 8.5 s. They are fixed and do not wait for the shot to land, so a
// change to one shifts all the steps after it.
engine::Routine LevelFour::BossAmbushRoutine() {
  KnockBack(2);
  engine::Handle<CameraController> camera(Camera());
  // Paired with the call further down that sets the influence back to 0; without that one the
  // boss's side would go on pulling the view.
  if (CameraController* c = camera.get()) c->SetTargetInfluence(c->TargetIndex(kBossCameraTarget), 1, 1, 0, 2);
  if (Suchomimus* b = suchomimus_.get()) {
    b->SetAnimation(b->yell, false);
    GameHelper::PlayClipOn(&b->gameObject(), "vo_si_roar03");
  }
  co_await engine::Seconds{1};
  if (SmallDiplodocus* p = smallDiplodocus_.get()) p->Frighten();
  Frighten();
  co_await engine::Seconds{1};
  if (Suchomimus* b = suchomimus_.get()) {
    b->SetAnimation(b->walk, true);
    engine::Handle<Suchomimus> hb(b);
    MoveBy(&b->gameObject(), {7.5f, 0, 0}, 1.5f).OnComplete([hb] {
      if (Suchomimus* boss = hb.get()) boss->SetAnimation(boss->idle, true);
    });
  }
  // The advance takes 1.5 s, so the boss has stood still for half a second when its position is
  // read for the shot.
  co_await engine::Seconds{2};
  if (Suchomimus* b = suchomimus_.get()) {
    engine::Handle<Suchomimus> hb(b);
    auto onShot = [hb] {
      Suchomimus* boss = hb.get();
      if (!boss) return;
      boss->PlayHitVoice();
      boss->SetAnimation(boss->hit, false);
      boss->AddAnimation(boss->idle, true);
    };
    // The aim point is fixed as the shot is fired: a boss at y = 1 is aimed at y = 3.5. With no
    // vehicle to shoot, the hit is played at once.
    if (Vehicle* vehicle = PlayerVehicle()) vehicle->ShootAt(b->transform().position() + Vec3{0, 2.5f, 0}, onShot);
    else onShot();
  }
  co_await engine::Seconds{3.6};
  if (SmallDiplodocus* p = smallDiplodocus_.get()) {
    p->SetAnimation(p->run, true);
    engine::Handle<SmallDiplodocus> hp(p);
    p->ReturnToPursuit([hp] {
      if (SmallDiplodocus* prey = hp.get()) prey->SetAnimation(prey->idle, true);
    });
    GameHelper::PlayClipOn(&p->gameObject(), "vo_liang_shout01");
  }
  if (CameraController* c = camera.get()) c->SetTargetInfluence(c->TargetIndex(kBossCameraTarget), 0, 0, 0, 2);
  co_await engine::Seconds{0.9};
  if (Suchomimus* b = suchomimus_.get()) {
    b->MoveAlongPath(20, false, "");
    b->SetAnimation(b->run, true);
  }
  co_await engine::Seconds{1};
  // Reached whichever creatures are there, as a missing one skips just its own steps.
  SetGameStage(LevelStage::Exploration);
}

void LevelFour::StartRescue() { StartRoutine(RescueRoutine()); }

engine::Routine LevelFour::RescueRoutine() {
  // Used only before the first wait, so a plain pointer is enough here.
  engine::GameObject* vehicle = PlayerVehicle() ? &PlayerVehicle()->gameObject() : nullptr;
  KnockBack(1);
  BigDiplodocus* s = bigDiplodocus_.get();
  if (!s || !vehicle) {
    // Without its rescuer the car is not left stuck: the child drives on.
    SetGameStage(LevelStage::Exploration);
    co_return;
  }
  s->WalkToVehicle(vehicle);
  co_await engine::Seconds{2.333};
  if (BigDiplodocus* carrier = bigDiplodocus_.get()) {
    // The carry ends in Exploration (the supporter sets it as it puts the car down).
    carrier->CarryVehicle(airWall.get());
    PlayClip("player_water_reborn");
  } else {
    // The rescuer was lost during its walk. CarryVehicle, which would have led to Exploration, is
    // not called, so the stage is set here.
    SetGameStage(LevelStage::Exploration);
  }
}

void LevelFour::BeginPursuit() {
  if (Suchomimus* b = suchomimus_.get()) b->SetAnimation(b->run, true);
  if (SmallDiplodocus* p = smallDiplodocus_.get()) p->SetAnimation(p->run, true);
  SetGameStage(LevelStage::EnterPursuit);
  if (CameraController* c = Camera()) c->SetOffset(0, 6);
}

void LevelFour::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
