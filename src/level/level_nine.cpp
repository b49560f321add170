/*
 * Scripts a submarine level whose opening race runs beside the launch. PlayOpening starts the
 * race, and RoleEnter starts the dive, which leads into the boss's scripted action. The start of
 * that action closes the race if it is still going, and openingOver_ keeps the race's last
 * placement from happening twice. After that the checkpoints send the boss ahead, bring on the
 * octopus and the encounter, and at last enter the pursuit and the battle.
 */
#include "level/level_nine.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/game_controller.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {
namespace {
using engine::Vec3;

// The camera's configured targets: 0 rides on the boss; the one added at the encounter comes third.
constexpr int kBossCameraTarget = 0;

// Turns the transform so that its local x axis runs along d: (3, 3) gives 45 degrees, (0, -2)
// gives -90. A zero vector has no direction, so the rotation is then left as it was.
void PointRightAlong(engine::Transform& t, engine::Vec2 d) {
  if (d.x == 0 && d.y == 0) return;
  t.SetRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
}
}  // namespace

// preyScale and the two typed creature handles are public too but are not registered, because
// PlayOpening fills them.
void LevelNine::Describe(engine::Fields<LevelNine>& f) {
  DescribeLevel(f);
  f.Add("anim", &LevelNine::anim).Add("bossPos", &LevelNine::bossPos).Add("preyPos", &LevelNine::preyPos);
  f.Add("stalagmite", &LevelNine::stalagmite).Add("stoneNum", &LevelNine::stoneNum).Add("stoneTime", &LevelNine::stoneTime);
  f.Add("leftDown", &LevelNine::leftDown).Add("rightUp", &LevelNine::rightUp);
  f.Add("octopus", &LevelNine::octopus).Add("swarm", &LevelNine::swarm);
}

// --- the opening race ---

void LevelNine::PlayOpening() {
  LevelController::PlayOpening();
  mosasaurus = dynamic_cast<Mosasaurus*>(boss.get());
  leedsichthys = dynamic_cast<Leedsichthys*>(prey.get());
  monitorClip = "anm_09_monitor";
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(monitorClip, false, 1, 1, nullptr, false);
  if (PreyController* p = prey.get()) {
    // Read before anything mirrors the prey, because FacePrey builds both facings from this scale.
    preyScale = p->transform().localScale();
    engine::Handle<LevelNine> self(this);
    // The run is relative to where the prey stands: from x = -20 it ends at -2.5. Its arrival, not
    // a timer, sets off the roar and the second half of the race.
    engine::tweens::MoveX(&p->gameObject(), p->transform().position().x + kPreyRun, inOutTime).OnComplete([self] {
      if (LevelNine* level = self.get()) level->OnPreyArrived();
    });
  }
  // The handle is kept so that TakeOverFromOpening can stop the entry while it still waits.
  bossEntry_ = StartRoutine(BossEntryRoutine());
}

// The boss waits half of inOutTime and moves for the other half, so it arrives about when the prey
// does. With an inOutTime of 2 it leaves at 1 s and both are in place at 2 s.
engine::Routine LevelNine::BossEntryRoutine() {
  co_await engine::Seconds{inOutTime * 0.5f};
  if (BossController* b = boss.get())
    engine::tweens::MoveX(&b->gameObject(), b->transform().position().x + kBossRun, inOutTime * 0.5f);
}

// The prey's facing is always set from the scale it started with, whatever it turned to in between.
void LevelNine::FacePrey(bool away) {
  // Repeated calls do not flip the prey back and forth: a starting x scale of 0.8 gives -0.8 for
  // each call with away set, and 0.8 for each call without.
  if (PreyController* p = prey.get()) p->transform().SetLocalScale({away ? -preyScale.x : preyScale.x, preyScale.y, preyScale.z});
}

void LevelNine::OnPreyArrived() {
  // Once the race has been closed its second half must not start, or it would move the creatures
  // off the places they were given.
  if (openingOver_) return;
  opening_ = StartRoutine(OpeningRoutine());
  if (Mosasaurus* b = mosasaurus.get()) b->SetAnimation(b->yell, false);
  FacePrey(true);
  if (Leedsichthys* p = leedsichthys.get()) {
    p->SetAnimation(p->astonish, false);
    p->AddAnimation(p->afraid, false);
  }
}

engine::Routine LevelNine::OpeningRoutine() {
  if (UIController* o = ui.get()) o->ShowWarning();
  co_await engine::Seconds{2};
  FacePrey(false);
  if (Mosasaurus* b = mosasaurus.get()) b->SetAnimation(b->rush, true);
  if (Leedsichthys* p = leedsichthys.get()) p->SetAnimation(p->escape, true);
  const float raceTime = inOutTime + 1;
  if (BossController* b = boss.get())
    engine::tweens::MoveX(&b->gameObject(), b->transform().position().x + kRaceRun, raceTime);
  if (PreyController* p = prey.get()) {
    engine::Handle<LevelNine> self(this);
    // Both run for the same time, and the prey's move alone closes the race. If there is no prey
    // from the start, this half is not reached and TakeOverFromOpening does the closing.
    engine::tweens::MoveX(&p->gameObject(), p->transform().position().x + kRaceRun, raceTime).OnComplete([self] {
      if (LevelNine* level = self.get()) level->EndOpeningRace();
    });
  }
}

void LevelNine::TakeOverFromOpening() {
  if (openingOver_) return;
  // A short launch brings the scripted action before the race is run. The race ends here, with its
  // own last placement, so nothing of it pulls the creatures about once the roar and its moves begin.
  StopRoutine(bossEntry_);
  // The routines are stopped before the moves are killed; one that was still waiting could
  // otherwise start a new move afterwards.
  StopRoutine(opening_);
  if (BossController* b = boss.get()) engine::tweens::Kill(&b->gameObject());
  if (PreyController* p = prey.get()) engine::tweens::Kill(&p->gameObject());
  EndOpeningRace();
}

// Reached from the prey's last move and from TakeOverFromOpening; the first to come does the
// placement. A second placement would throw the creatures back in the middle of the chase.
void LevelNine::EndOpeningRace() {
  if (openingOver_) return;
  openingOver_ = true;
  if (BossController* b = boss.get()) b->transform().SetPosition(bossPos);
  if (PreyController* p = prey.get()) p->transform().SetPosition(preyPos);
  FacePrey(true);
}

// --- the launch and the roar ---

void LevelNine::RoleEnter() {
  LevelController::RoleEnter();
  StartRoutine(DiveRoutine());
}

// Has to agree with the waits in DiveRoutine, which are the seconds StartSeaLaunch returns and
// then half a second. A change to those waits must be carried over to this sum.
float LevelNine::StartGameWait() const { return SeaLaunchWait(anim.get()); }

engine::Routine LevelNine::DiveRoutine() {
  // StartSeaLaunch sets the launch going and returns how long to wait for it, so what follows acts
  // on a submarine that has finished diving.
  co_await engine::Seconds{StartSeaLaunch(anim)};
  if (GameController* g = Game()) g->ReattachVehicle();
  if (CameraController* c = Camera()) c->SetTargetInfluence(kBossCameraTarget, 1, 1, 0, 0);
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("amb_underwater", true, 0.1f, 1, nullptr, false);
  co_await engine::Seconds{0.5};
  BossController* b = boss.get();
  // With no boss to perform the action, both of its ends are run in a row. That still closes the
  // race and sets Exploration, which the level needs to go on.
  if (!b) {
    ScriptedActionBegins();
    ScriptedActionEnds();
    co_return;
  }
  engine::Handle<LevelNine> self(this);
  // The action runs as a routine of its own and this one ends here; the two callbacks carry the
  // script further.
  StartRoutine(b->PerformScriptedAction(
      [self] {
        if (LevelNine* level = self.get()) level->ScriptedActionBegins();
      },
      [self] {
        if (LevelNine* level = self.get()) level->ScriptedActionEnds();
      }));
}

void LevelNine::ScriptedActionBegins() {
  // Comes first so that the prey is placed and turned before its fright is played.
  TakeOverFromOpening();
  Frighten();
  if (Leedsichthys* p = leedsichthys.get()) {
    p->SetAnimation(p->astonish, false);
    p->AddAnimation(p->afraid, true);
    GameHelper::PlayClipOn(&p->gameObject(), "vo_li_roar01");
  }
}

void LevelNine::ScriptedActionEnds() {
  // Animations go through the typed handle and path moves through the base's. A boss of another
  // type would still move on, just without this animation.
  if (Mosasaurus* b = mosasaurus.get()) b->SetAnimation(b->rush, true);
  if (BossController* b = boss.get()) b->MoveAlongPath(9, false, "");
  if (CameraController* c = Camera()) c->SetTargetInfluence(kBossCameraTarget, 0, 0, 0, 0);
  if (Leedsichthys* p = leedsichthys.get()) p->SetAnimation(p->escape, true);
  if (PreyController* p = prey.get()) p->ReturnToPursuit(nullptr);
  SetGameStage(LevelStage::Exploration);
  // Our mixer has no reverb zones, so the music needs no bypass.
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("bgm_game_play", true, 0.8f, 1, nullptr, false);
}

// --- the battle's stalagmites ---

void LevelNine::CreateObstacles() {
  LevelController::CreateObstacles();
  // Each call starts a drop of its own and does not stop one that is still running.
  StartRoutine(DropStalagmites(stalagmite, stoneNum, stoneTime, leftDown, rightUp));
}

// --- the route ---

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelNine::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelNine::SendBossAhead),
      On("Octopus", &LevelNine::StartOctopus),
      On("BossOn", &LevelNine::MoveBossOn),
      On("Encounter", &LevelNine::StartBossEncounter),
      On("Pursuit", &LevelNine::BeginPursuit),
      On("Battle", &LevelNine::BeginBattle),
  });
}

void LevelNine::SendBossAhead() {
  if (BossController* b = boss.get()) {
    b->MoveAlongPath(5, false, "");
    b->transform().SetRotation(0);
  }
}

// The grab hangs on the end of the turn, so the octopus takes hold of a submarine that is already
// level. With no submarine there is nothing to turn and the grab comes at once.
void LevelNine::StartOctopus() {
  if (BossController* b = boss.get()) b->MoveAlongPath(10, false, "");
  PlayerController* player = Player();
  Submarine* sub = player ? player->GetSubmarine() : nullptr;
  if (!sub) {
    LetOctopusGrab();
    return;
  }
  engine::Handle<LevelNine> self(this);
  engine::tweens::Rotate(&sub->gameObject(), 0, kLevelTime)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([self] {
        if (LevelNine* level = self.get()) level->LetOctopusGrab();
      });
}

void LevelNine::LetOctopusGrab() {
  if (Octopus* o = octopus.get()) o->Grab();
}

void LevelNine::MoveBossOn() {
  if (BossController* b = boss.get()) b->MoveAlongPath(3, false, "");
}

void LevelNine::StartBossEncounter() { StartRoutine(BossEncounterRoutine()); }

engine::Routine LevelNine::BossEncounterRoutine() {
  DisableInput();
  engine::Handle<CameraController> camera(Camera());
  // Stays -1 when there is no camera or no boss to add; the check before the influence is lowered
  // relies on that.
  int bossTarget = -1;
  if (CameraController* c = camera.get()) {
    c->SetOffset(0, 0);
    if (BossController* b = boss.get()) bossTarget = c->AddTarget(&b->gameObject(), {0, 0}, 1, 1);
  }
  if (Mosasaurus* b = mosasaurus.get()) {
    b->SetAnimation(b->swim, true);
    engine::Handle<Mosasaurus> hb(b);
    // The move lasts as long as the wait below it, so the boss is mirrored about when it is turned
    // and roars.
    engine::tweens::MoveX(&b->gameObject(), b->transform().position().x + 6, 2)
        .SetClock(engine::TweenClock::Fixed)
        .OnComplete([hb] {
          if (Mosasaurus* boss = hb.get()) boss->transform().SetLocalScale({-1, 1, 1});
        });
  }
  co_await engine::Seconds{2};

  if (BossController* b = boss.get()) {
    // The direction runs from the submarine to the boss. As the boss is mirrored in x by now,
    // pointing its local x axis away from the submarine makes its mirrored side look back at it:
    // boss at (10, 2) and submarine at (4, 2) give (6, 0), an angle of 0. Without a game
    // controller both points are the same, the difference is zero and the rotation stays.
    const Vec3 from = Game() ? Game()->GetVehiclePosition() : b->transform().position();
    PointRightAlong(b->transform(), (b->transform().position() - from).xy());
    GameHelper::PlayClipOn(&b->gameObject(), "vo_cang_roar");
  }
  if (Mosasaurus* b = mosasaurus.get()) {
    b->SetAnimation(b->yell, false);
    b->AddAnimation(b->swim, true);
  }
  PlayerController* player = Player();
  if (Submarine* sub = player ? player->GetSubmarine() : nullptr) sub->FrightenRetreat();
  co_await engine::Seconds{2};

  if (CameraController* c = camera.get(); c && bossTarget >= 0) c->SetTargetInfluence(bossTarget, 0, 0, 0, 0);
  if (BossController* b = boss.get()) b->MoveAlongPath(5, false, "");
  if (FishSwarm* s = swarm.get()) s->UseSecondRange();
  SetGameStage(LevelStage::Exploration);
}

// A missing creature costs only its sound or animation; the stage changes in any case.
void LevelNine::BeginPursuit() {
  if (BossController* b = boss.get()) GameHelper::PlayClipOn(&b->gameObject(), "vo_cang_shout");
  if (PreyController* p = prey.get()) GameHelper::PlayClipOn(&p->gameObject(), "na_swim", true);
  if (Mosasaurus* b = mosasaurus.get()) b->SetAnimation(b->rush, true);
  SetGameStage(LevelStage::EnterPursuit);
}

void LevelNine::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
