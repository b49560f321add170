/*
 * Runs a sea level's cut-scenes as coroutines that start tweens and sounds, wait fixed times and
 * then change the game stage. PlayOpening narrows the base's boss and prey handles to their
 * concrete kinds, and the later scenes read those handles, so it has to run before them.
 * Checkpoints start the scenes by name; the coral and pillar scenes turn input off first and
 * finish by setting Exploration. Tweens run beside the routine, so the waits are what keep the
 * steps in line. Objects are looked up again through handles after a wait or in a callback,
 * because they may be gone by then.
 */
#include "level/level_eight.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/log/log.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/game_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {
namespace {
using engine::Vec3;

constexpr float kCoralTilt = 30;
constexpr float kBossTilt = -30;
// The camera of the scene holds two targets of its own before the submarine's.
constexpr int kSubmarineTarget = 2;
}  // namespace

// The nothosaur and sturgeon handles are not registered, since PlayOpening derives them from boss
// and prey.
void LevelEight::Describe(engine::Fields<LevelEight>& f) {
  DescribeLevel(f);
  f.Add("anim", &LevelEight::anim).Add("moveDistance", &LevelEight::moveDistance).Add("preyPos", &LevelEight::preyPos);
  f.Add("dropCoral", &LevelEight::dropCoral).Add("stonePillar", &LevelEight::stonePillar).Add("pipes", &LevelEight::pipes);
  f.Add("stalagmite", &LevelEight::stalagmite).Add("stoneNum", &LevelEight::stoneNum).Add("stoneTime", &LevelEight::stoneTime);
  f.Add("leftDown", &LevelEight::leftDown).Add("rightUp", &LevelEight::rightUp);
}

void LevelEight::PlayOpening() {
  LevelController::PlayOpening();
  // A creature of another kind gives null here, and the steps that need it are then skipped.
  nothosaur = dynamic_cast<Nothosaur*>(boss.get());
  sturgeon = dynamic_cast<Sturgeon*>(prey.get());
  // Has to be set before the routine starts, because the routine plays the clip by this name.
  monitorClip = "anm_08_monitor";
  StartRoutine(OpeningRoutine());
}

engine::Routine LevelEight::OpeningRoutine() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(monitorClip, false, 1, 1, nullptr, false);
  if (Sturgeon* p = sturgeon.get()) p->SetAnimation(p->idle, true);
  if (Nothosaur* b = nothosaur.get()) {
    b->SetAnimation(b->swim, true);
    engine::Handle<Nothosaur> hb(b);
    engine::Handle<Sturgeon> hp(sturgeon);
    SwimBossIn(static_cast<float>(moveDistance), [hb, hp] {
      if (Nothosaur* boss = hb.get()) {
        boss->SetAnimation(boss->yell, false);
        boss->AddAnimation(boss->yell2, true);
      }
      // Astonished until the escape replaces it.
      if (Sturgeon* prey = hp.get()) prey->SetAnimation(prey->astonish, true);
    });
  }
  // Counted from the start of the swim, which runs alongside. With the default inOutTime of 4 this
  // is 5.6 s: the boss arrives at 4 s and has 1.6 s to yell before both creatures move on.
  co_await engine::Seconds{inOutTime + 1.6};
  if (Nothosaur* b = nothosaur.get()) b->MoveAlongPath(kOpeningBossPath, true, "");
  if (Sturgeon* p = sturgeon.get()) {
    p->SetAnimation(p->escape, true);
    p->FaceRight(true);
    p->PointAt(preyPos, true);
    engine::Handle<Sturgeon> hp(p);
    engine::tweens::Move(&p->gameObject(), preyPos, 6).OnComplete([hp] {
      if (Sturgeon* prey = hp.get()) {
        prey->FaceRight(false);
        prey->SetAnimation(prey->idle, true);
        // Undoes the turn PointAt gave it for the swim, so that it idles level.
        prey->transform().SetRotation(0);
      }
    });
  }
}

// SeaLaunchRoutine does the whole hand-over, including the change to Exploration, so no stage is
// set here.
void LevelEight::RoleEnter() {
  LevelController::RoleEnter();
  StartRoutine(SeaLaunchRoutine(anim));
}

// Starts a new routine per call, and drops may overlap. With stoneNum 4 and stoneTime 0.5, the
// last stone falls 1.5 s after the first, so a strike within that time adds a second shower to the
// first.
void LevelEight::CreateObstacles() {
  LevelController::CreateObstacles();
  StartRoutine(DropStalagmites(stalagmite, stoneNum, stoneTime, leftDown, rightUp));
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelEight::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelEight::StartCoralDrop),
      On("StonePillar", &LevelEight::StartStonePillar),
      On("PipeFish", &LevelEight::ReleasePipeFish),
      On("Pursuit", &LevelEight::BeginPursuit),
      On("Battle", &LevelEight::BeginBattle),
  });
}

// Asks the camera for the vehicle's index and falls back to kSubmarineTarget when camera, player
// or vehicle is missing or the vehicle is not among the targets: an index of 0 is returned as it
// is, -1 becomes 2.
int LevelEight::SubmarineTarget() const {
  CameraController* c = Camera();
  PlayerController* player = Player();
  Vehicle* vehicle = player ? player->GetVehicle() : nullptr;
  const int index = c && vehicle ? c->TargetIndex(&vehicle->gameObject()) : -1;
  return index >= 0 ? index : kSubmarineTarget;
}

void LevelEight::StartCoralDrop() { StartRoutine(CoralDropRoutine()); }

engine::Routine LevelEight::CoralDropRoutine() {
  engine::Handle<CameraController> camera(Camera());
  DisableInput();
  const int sub = SubmarineTarget();
  const int target0 = camera ? camera->TargetIndex("CamTarget0") : 0;
  if (CameraController* c = camera.get()) {
    // The view moves by swapping influences between two targets. Both indices are kept for the
    // whole routine so that the same pair can be swapped back near its end.
    c->SetTargetInfluence(sub, 0, 0, 0, 0);
    c->SetTargetInfluence(target0, 1, 1, -2, 4);
  }
  if (Nothosaur* b = nothosaur.get()) {
    b->SetAnimation(b->swim, true);
    GameHelper::PlayClipOn(&b->gameObject(), "huan_swim");
    engine::Handle<Nothosaur> hb(b);
    // This 4 s move spans the two 2 s waits below, so it ends about when the boss starts to tilt.
    // Lengthening it alone would let the move and the tilt overlap.
    engine::tweens::Move(&b->gameObject(), b->transform().position() + Vec3{-10, 0, 0}, 4).OnComplete([hb] {
      Nothosaur* boss = hb.get();
      if (!boss) return;
      if (engine::ParticleSystem* p = boss->bubble.get()) p->Play();
      boss->transform().SetLocalScale({1, 1, 1});
      if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("water_dino_turn", false, 1, 1, nullptr, false);
    });
  }
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("black_whoosh", false, 1, 1, nullptr, false);
  co_await engine::Seconds{2};

  if (engine::GameObject* coral = dropCoral.get()) engine::tweens::Rotate(coral, kCoralTilt, 2);
  co_await engine::Seconds{2};

  if (Nothosaur* b = nothosaur.get()) {
    engine::Handle<Nothosaur> hb(b);
    engine::Handle<Sturgeon> hp(sturgeon);
    engine::Handle<LevelEight> self(this);
    engine::tweens::Rotate(&b->gameObject(), kBossTilt, 0.5f).OnComplete([hb, hp, self] {
      Nothosaur* boss = hb.get();
      if (!boss) return;
      GameHelper::PlayClipOn(&boss->gameObject(), "vo_huan_roar");
      boss->SetAnimation(boss->yell, false);
      boss->AddAnimation(boss->idle, true);
      if (Sturgeon* prey = hp.get()) {
        prey->PointAt(boss->transform().position(), false);
        prey->Cry(false);
        prey->SetAnimation(prey->quake, true);
      }
      if (LevelEight* level = self.get()) level->Frighten();
    });
  }
  // Counted from the start of the 0.5 s tilt, which leaves about 2.5 s for the roar and the
  // fright.
  co_await engine::Seconds{3};

  if (Sturgeon* p = sturgeon.get()) {
    p->FaceRight(true);
    // Levels the prey after PointAt turned it towards the boss.
    p->transform().SetRotation(0);
    p->SetAnimation(p->escape, true);
    p->ReturnToPursuit(nullptr);
  }
  if (Nothosaur* b = nothosaur.get()) engine::tweens::Rotate(&b->gameObject(), 0, 1);
  if (CameraController* c = camera.get()) {
    c->SetTargetInfluence(target0, 0, 0, 0, 0);
    c->SetTargetInfluence(sub, 1, 1, 0, 0);
  }
  // As long as the boss's turn back to 0, so it is level again before it sets off along its path.
  co_await engine::Seconds{1};

  if (BossController* b = boss.get()) b->MoveAlongPath(kCoralBossPath, false, "");
  SetGameStage(LevelStage::Exploration);
}

void LevelEight::StartStonePillar() { StartRoutine(StonePillarRoutine()); }

engine::Routine LevelEight::StonePillarRoutine() {
  engine::Handle<CameraController> camera(Camera());
  DisableInput();
  int bossTarget = -1;
  // Stays -1 when no target is added, and the reset after the shake is then skipped.
  if (CameraController* c = camera.get(); c && boss) bossTarget = c->AddTarget(&boss->gameObject(), {0, 0}, 1, 1);
  co_await engine::Seconds{0.6};

  if (Nothosaur* b = nothosaur.get()) {
    GameHelper::PlayClipOn(&b->gameObject(), "huan_tail");
    b->SetAnimation(b->tail, false);
    b->AddAnimation(b->idle, true);
  }
  // The tail lashes at 0.6 s and the pillar topples at 1 s, so the fall reads as the effect of the
  // blow.
  co_await engine::Seconds{0.4};

  if (CameraController* c = camera.get()) c->Shake(true);
  if (StonePillar* pillar = stonePillar.get()) pillar->Topple();
  Frighten();
  co_await engine::Seconds{1};

  if (CameraController* c = camera.get()) {
    c->Shake(false);
    if (bossTarget >= 0) c->SetTargetInfluence(bossTarget, 0, 0, 0, 0);
  }
  if (BossController* b = boss.get()) b->MoveAlongPath(kPillarBossPath, false, "");
  // The hold lasts until ReleasePipeFish lifts it, so the two checkpoints work as a pair.
  if (Nothosaur* b = nothosaur.get()) b->SetPathHold(true);
  SetGameStage(LevelStage::Exploration);
}

// Neither turns input off nor changes the stage, so play goes on while the fish leave.
void LevelEight::ReleasePipeFish() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("fish_swim_away", false, 1, 1, nullptr, false);
  if (Nothosaur* b = nothosaur.get()) b->SetPathHold(false);
  for (auto& school : pipes)
    if (PipeFish* p = school.get()) p->Leave();
}

void LevelEight::BeginPursuit() {
  if (Nothosaur* b = nothosaur.get()) GameHelper::PlayClipOn(&b->gameObject(), "vo_huan_shout");
  if (PreyController* p = prey.get()) GameHelper::PlayClipOn(&p->gameObject(), "xun_swim", true);
  if (Nothosaur* b = nothosaur.get()) b->SetAnimation(b->yell2, true);
  SetGameStage(LevelStage::EnterPursuit);
}

void LevelEight::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
