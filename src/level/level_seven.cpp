/*
 * Plays a sea level as a chain of timed scenes that checkpoints along the route set off.
 * PlayOpening narrows the boss and the prey to their own types and starts the opening;
 * SetZoneEvents ties checkpoint names to the methods that carry the story on. The longer
 * checkpoint scenes are routines: they switch input off, pose the animals in steps between waits
 * and hand control back by setting stage Exploration. An object may go during a wait, so each step
 * fetches it from its handle again and skips its part if the handle is empty.
 */
#include "level/level_seven.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "level/game_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {
namespace {
using engine::Ease;
using engine::Vec3;

constexpr float kRunawayVolume = 0.8f;
}  // namespace

// The handles ichthyosaur and plesiosaurus are not registered: PlayOpening derives them from boss
// and prey.
void LevelSeven::Describe(engine::Fields<LevelSeven>& f) {
  DescribeLevel(f);
  f.Add("anim", &LevelSeven::anim).Add("moveDistance", &LevelSeven::moveDistance).Add("preyPos", &LevelSeven::preyPos);
  f.Add("yellowFish", &LevelSeven::yellowFish).Add("stalagmite", &LevelSeven::stalagmite);
  f.Add("stoneNum", &LevelSeven::stoneNum).Add("stoneTime", &LevelSeven::stoneTime);
  f.Add("leftDown", &LevelSeven::leftDown).Add("rightUp", &LevelSeven::rightUp);
  f.Add("slowFish", &LevelSeven::slowFish).Add("quickFish", &LevelSeven::quickFish);
  f.Add("ammonites_1", &LevelSeven::ammonites_1).Add("ammonites_2", &LevelSeven::ammonites_2);
  f.Add("bodys", &LevelSeven::bodys);
}

// The casts give null when the boss or prey is absent or of another type, and the scenes then
// leave out that animal's part. monitorClip has to be set before OpeningRoutine starts, since its
// first step plays it.
void LevelSeven::PlayOpening() {
  LevelController::PlayOpening();
  ichthyosaur = dynamic_cast<Ichthyosaur*>(boss.get());
  plesiosaurus = dynamic_cast<Plesiosaurus*>(prey.get());
  monitorClip = "anm_07_monitor";
  StartRoutine(OpeningRoutine());
}

engine::Routine LevelSeven::OpeningRoutine() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(monitorClip, false, 1, 1, nullptr, false);
  if (Plesiosaurus* p = plesiosaurus.get()) p->SetAnimation(p->idle, true);
  if (Ichthyosaur* b = ichthyosaur.get()) {
    b->SetAnimation(b->swim, true);
    engine::Handle<Ichthyosaur> hb(b);
    engine::Handle<Plesiosaurus> hp(plesiosaurus);
    // The callback holds handles rather than pointers, because either animal may be gone by the
    // time it runs.
    SwimBossIn(static_cast<float>(moveDistance), [hb, hp] {
      if (Ichthyosaur* boss = hb.get()) {
        boss->SetAnimation(boss->yell, false);
        boss->AddAnimation(boss->swim, true);
      }
      if (Plesiosaurus* prey = hp.get()) {
        prey->SetAnimation(prey->astonish, false);
        prey->AddAnimation(prey->idle, true);
      }
    });
  }
  // The wait adds two seconds to inOutTime, so that the yell and the prey's fright have time to
  // show before both swim off.
  co_await engine::Seconds{inOutTime + 2};
  if (Ichthyosaur* b = ichthyosaur.get()) b->MoveAlongPath(5, false, "");
  if (Plesiosaurus* p = plesiosaurus.get()) {
    p->SetAnimation(p->escape, true);
    p->FaceRight(true);
    engine::Handle<Plesiosaurus> hp(p);
    // The routine does not wait for this 30-second swim. The completion callback turns the prey
    // back towards the left and lets it idle.
    engine::tweens::Move(&p->gameObject(), preyPos, 30).OnComplete([hp] {
      if (Plesiosaurus* prey = hp.get()) {
        prey->FaceRight(false);
        prey->SetAnimation(prey->idle, true);
      }
    });
  }
  // Each fish drifts five units to the left of where it is now, in five seconds: from x = 12 it
  // ends at x = 7.
  for (auto& fish : yellowFish)
    if (engine::GameObject* f = fish.get()) engine::tweens::MoveX(f, f->transform().position().x - 5, 5);
}

void LevelSeven::RoleEnter() {
  LevelController::RoleEnter();
  StartRoutine(SeaLaunchRoutine(anim));
}

float LevelSeven::StartGameWait() const { return SeaLaunchWait(anim.get()); }

// Runs as a routine beside the battle, because the stones fall over a span of time.
void LevelSeven::CreateObstacles() {
  LevelController::CreateObstacles();
  StartRoutine(DropStalagmites(stalagmite, stoneNum, stoneTime, leftDown, rightUp));
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelSeven::SetZoneEvents() {
  LevelController::SetZoneEvents();
  // The methods that start a school do not let it go again: ReleaseSlow and ReleaseQuick are
  // checkpoints of their own, so they must lie behind SlowFish's trigger and QuickFish on the
  // route.
  BindCheckpoints({
      On("Zone", &LevelSeven::StartSlowFish),
      On("ReleaseSlow", &LevelSeven::ReleaseSlowFish),
      On("QuickFish", &LevelSeven::StartQuickFish),
      On("ReleaseQuick", &LevelSeven::ReleaseQuickFish),
      On("Ammonites1", &LevelSeven::MoveFirstAmmonites),
      On("Ambush", &LevelSeven::StartBossAmbush),
      On("BossAhead", &LevelSeven::SendBossAhead),
      On("Ammonites2", &LevelSeven::MoveSecondAmmonites),
      On("Pursuit", &LevelSeven::BeginPursuit),
      On("Battle", &LevelSeven::BeginBattle),
  });
}

void LevelSeven::StartSlowFish() {
  if (BossController* b = boss.get()) GameHelper::PlayClipOn(&b->gameObject(), "dt_07_runaway", false, kRunawayVolume);
  if (MgrAudio* audio = App::GetAudio()) audio->PlayEffect("dt_07_runaway", kRunawayVolume);
  StartRoutine(SchoolRoutine(slowFish, 5.5f));
}

void LevelSeven::ReleaseSlowFish() {
  if (GroupController* school = slowFish.get()) school->Release();
}

void LevelSeven::StartQuickFish() {
  if (BossController* b = boss.get()) GameHelper::PlayClipOn(&b->gameObject(), "dt_07_runaway", false, kRunawayVolume);
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("dt_07_runaway", false, 1, 1, nullptr, false);
  StartRoutine(SchoolRoutine(quickFish, 8));
}

void LevelSeven::ReleaseQuickFish() {
  if (GroupController* school = quickFish.get()) school->Release();
}

// Shared by both schools; the caller picks the school and how long the boss takes over its path.
// Control returns after two seconds, not at the path's end: with 5.5 the boss is still swimming
// for another 3.5 seconds.
engine::Routine LevelSeven::SchoolRoutine(engine::Handle<GroupController> school, float bossPathTime) {
  DisableInput();
  if (GroupController* s = school.get()) s->Startle(2, boss ? &boss->gameObject() : nullptr);
  if (BossController* b = boss.get()) b->MoveAlongPath(bossPathTime, false, "");
  co_await engine::Seconds{2};
  // The vehicle is looked up after the wait, so no pointer is held across it. With no school or no
  // vehicle the clinging is skipped, but control still comes back.
  PlayerController* player = Player();
  Vehicle* vehicle = player ? player->GetVehicle() : nullptr;
  if (GroupController* s = school.get(); s && vehicle) s->Surround(&vehicle->gameObject());
  SetGameStage(LevelStage::Exploration);
}

// Only raises a flag on each ammonite; no tween or routine is started here.
void LevelSeven::MoveFirstAmmonites() {
  for (auto& a : ammonites_1)
    if (Ammonites2* one = a.get()) one->isMove = true;
}

void LevelSeven::MoveSecondAmmonites() {
  for (auto& a : ammonites_2)
    if (Ammonites2* one = a.get()) one->isMove = true;
}

void LevelSeven::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

// Lasts 8.5 seconds: half a second on the camera's own target, two for the boss's roar and the
// prey's flight, three for the ramming and the struggle, and three for the shot and what follows.
engine::Routine LevelSeven::BossAmbushRoutine() {
  engine::Handle<CameraController> camera(Camera());
  DisableInput();
  // The index is needed again after the wait. The 0 is a mere filler, as target0 is used only
  // while the camera handle resolves.
  const int target0 = camera ? camera->TargetIndex("CamTarget0") : 0;
  if (CameraController* c = camera.get()) {
    c->SetOffset(0, 0);
    c->SetTargetInfluence(target0, 1, 1, 0, 0);
  }
  co_await engine::Seconds{0.5};

  // Stays -1 if no target was added, and the end of the scene then has nothing to switch off.
  int bossTarget = -1;
  if (Ichthyosaur* b = ichthyosaur.get()) {
    GameHelper::PlayClipOn(&b->gameObject(), "vo_yu_map");
    b->SetAnimation(b->yell, false);
    b->AddAnimation(b->rush, true);
    if (CameraController* c = camera.get()) {
      c->SetTargetInfluence(target0, 0, 0, 0, 0);
      bossTarget = c->AddTarget(&b->gameObject(), {0, 0}, 1, 1);
    }
  }
  Frighten();
  if (Plesiosaurus* p = plesiosaurus.get()) {
    GameHelper::PlayClipOn(&p->gameObject(), "vo_she_roar01");
    p->SetAnimation(p->escape, true);
    p->ReturnToPursuit(nullptr);
  }
  co_await engine::Seconds{2};

  // Rammed into the rocks, it sticks there and struggles.
  if (Ichthyosaur* b = ichthyosaur.get()) {
    engine::Handle<Ichthyosaur> hb(b);
    // InQuart makes the move slow at first and fastest at the impact: after half a second the boss
    // has covered 1/16 of the way, 0.25 of the 4 units. The struggle starts only on completion.
    engine::tweens::Move(&b->gameObject(), b->transform().position() + Vec3{4, 0, 0}, 1)
        .SetEase(Ease::InQuart)
        .OnComplete([hb] {
          Ichthyosaur* boss = hb.get();
          if (!boss) return;
          GameHelper::PlayClipOn(&boss->gameObject(), "yu_clamp", false, 1, 1, [hb] {
            if (Ichthyosaur* again = hb.get()) GameHelper::PlayClipOn(&again->gameObject(), "vo_yu_struggle", true);
          });
          boss->SetAnimation(boss->struggle, true);
        });
  }
  // The ramming takes one of these three seconds, which leaves two for the struggle before the
  // shot.
  co_await engine::Seconds{3};

  engine::Handle<LevelSeven> self(this);
  // The same callback serves both ways out: ShootAt gets it, or it runs at once when there is no
  // boss or submarine, so the rocks come loose either way.
  auto shot = [self] {
    if (LevelSeven* level = self.get()) level->OnAmbushShot();
  };
  PlayerController* player = Player();
  Submarine* sub = player ? player->GetSubmarine() : nullptr;
  if (Ichthyosaur* b = ichthyosaur.get(); b && sub) sub->ShootAt(b->transform().position(), shot);
  else shot();
  // A fixed wait, not tied to the shot: control returns after it whether or not the callback has
  // run.
  co_await engine::Seconds{3};

  if (CameraController* c = camera.get(); c && bossTarget >= 0) c->SetTargetInfluence(bossTarget, 0, 0, 0, 0);
  if (BossController* b = boss.get()) b->MoveAlongPath(10, false, "");
  SetGameStage(LevelStage::Exploration);
}

void LevelSeven::OnAmbushShot() {
  if (Ichthyosaur* b = ichthyosaur.get()) {
    // On its own audio source, the hit voice ends the struggle loop.
    b->PlayHitVoice(nullptr);
    b->SetAnimation(b->hit, false);
    b->AddAnimation(b->swim, true);
  }
  PlayClip("dt_07_01");
  // Simulation is switched on so that physics moves the rocks. The fade takes five seconds and the
  // removal comes at six, so a rock is already invisible when it goes.
  for (auto& rock : bodys) {
    engine::Rigidbody2D* body = rock.get();
    if (!body) continue;
    body->SetSimulated(true);
    FadeSpriteOut(body->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true), 5, Ease::InQuad);
    engine::Destroy(&body->gameObject(), 6);
  }
}

void LevelSeven::SendBossAhead() {
  if (BossController* b = boss.get()) b->MoveAlongPath(17.5f, false, "");
}

// Sets the swimming sound and the rush before the stage changes, so both are on when the pursuit
// starts.
void LevelSeven::BeginPursuit() {
  if (PreyController* p = prey.get()) GameHelper::PlayClipOn(&p->gameObject(), "she_swim", true);
  if (Ichthyosaur* b = ichthyosaur.get()) b->SetAnimation(b->rush, true);
  SetGameStage(LevelStage::EnterPursuit);
}

void LevelSeven::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
