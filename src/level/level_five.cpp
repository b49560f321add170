/*
 * Runs a land level's cut-scenes as coroutines that move the creatures, wait fixed times and then
 * change the game stage. PlayOpening fills the concrete creature handles that the later scenes
 * use, so it has to come first. The scenes also share bossTarget_, the boss's index among the
 * camera's targets: the ambush stores it when its shot is answered, and the withered-tree scene
 * raises and lowers its influence. KnockBack opens the checkpoint scenes and turns input off, so
 * each of them has to lead on to a stage change. Callbacks hold handles, since they may run after
 * an object is gone.
 */
#include "level/level_five.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/game_controller.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {
namespace {
using engine::Vec3;

// The camera's first follow target, the scene's own: the boss's side of the cut-scenes.
constexpr const char* kSceneCameraTarget = "CamTarget0";

// A horizontal move by dx, linear, in physics steps: the creatures' bodies would put a move between
// steps back where the last step left them.
engine::Tween MoveXBy(engine::GameObject* object, float dx, float seconds) {
  // The goal is worked out once, from where the object stands at the call: at x = 5 a dx of 13
  // gives 18. Without an object the tween is empty.
  if (!object) return {};
  return engine::tweens::MoveX(object, object->transform().position().x + dx, seconds)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed);
}
}  // namespace

void LevelFive::Describe(engine::Fields<LevelFive>& f) {
  DescribeLevel(f);
  // Adds the door fields that StartDoorAndLift needs; a level with another kind of start leaves
  // this call out.
  DescribeLiftStart(f);
  f.Add("witheredTree", &LevelFive::witheredTree);
}

void LevelFive::PlayOpening() {
  LevelController::PlayOpening();
  // Each cast gives null for a creature of another kind, and the steps that use it are then
  // skipped.
  baryonyx_ = dynamic_cast<Baryonyx*>(boss.get());
  smallStegosaurus_ = dynamic_cast<SmallStegosaurus*>(prey.get());
  bigStegosaurus_ = dynamic_cast<BigStegosaurus*>(supporter.get());
  // Stored before the opening plays, so the overlay can fade it out.
  monitorClip = "anm_05_monitor";
  StartRoutine(OpeningRoutine());
}

// The boss covers more ground than the young one in both moves, 13 against 10 and then 6 against
// 2. A gap of 12 between them would shrink to 9 and then to 5.
engine::Routine LevelFive::OpeningRoutine() {
  PlayClip(monitorClip);
  engine::Handle<Baryonyx> hb(baryonyx_.get());
  engine::Handle<SmallStegosaurus> hp(smallStegosaurus_.get());
  if (Baryonyx* b = hb.get()) {
    b->SetAnimation(b->run, true);
    MoveXBy(&b->gameObject(), 13, 2);
  }
  if (SmallStegosaurus* p = hp.get()) {
    p->SetAnimation(p->run, true);
    // Both runs last 2 s, so the end of this one also serves as the cue for the boss's yell.
    MoveXBy(&p->gameObject(), 10, 2).OnComplete([hb, hp] {
      if (Baryonyx* boss = hb.get()) {
        boss->SetAnimation(boss->yell, false);
        boss->AddAnimation(boss->idle, true);
      }
      if (SmallStegosaurus* young = hp.get()) {
        // It turns to face the boss that caught it up.
        Vec3 s = young->transform().localScale();
        young->transform().SetLocalScale({-s.x, s.x, 1});
        young->SetAnimation(young->quake, true);
      }
    });
  }
  if (UIController* overlay = ui.get()) overlay->ShowWarning();
  // Covers the 2 s run and leaves 1 s for the yell and the quaking before the boss walks closer.
  co_await engine::Seconds{3};
  if (Baryonyx* b = hb.get()) {
    b->SetAnimation(b->walk, true);
    MoveXBy(&b->gameObject(), 6, 2);
  }
  if (SmallStegosaurus* p = hp.get()) {
    p->SetAnimation(p->retreat, true);
    // The routine ends here; the idles come when the young one's backing away ends.
    MoveXBy(&p->gameObject(), 2, 2).OnComplete([hb, hp] {
      if (Baryonyx* boss = hb.get()) boss->SetAnimation(boss->idle, true);
      if (SmallStegosaurus* young = hp.get()) young->SetAnimation(young->idle, true);
    });
  }
}

void LevelFive::RoleEnter() {
  LevelController::RoleEnter();
  // The car keeps its own ground surface; the forest's long loop starts as the child gets the car.
  engine::Handle<LevelFive> self(this);
  // The callback runs at the end of the lift start, seconds from now, so it reaches the level
  // through a handle.
  StartDoorAndLift([self] {
    if (LevelFive* l = self.get()) l->PlayClip(kAmbientLoop, true);
  });
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelFive::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelFive::StartBossAmbush),
      On("WitheredTree", &LevelFive::StartWitheredTree),
      On("BossAppears", &LevelFive::StartBossAppear),
      On("Pursuit", &LevelFive::BeginPursuit),
      On("Battle", &LevelFive::BeginBattle),
  });
}

// Does nothing while bossTarget_ is negative, that is until the ambush has added the boss to the
// camera. An influence of 1 brings the boss into the framing, 0 takes it out while its index stays
// valid for later scenes.
void LevelFive::SetBossTargetInfluence(float influence, float offsetY) const {
  if (CameraController* c = Camera(); c && bossTarget_ >= 0)
    c->SetTargetInfluence(bossTarget_, influence, influence, 0, offsetY);
}

void LevelFive::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

// Timeline in seconds: at 0.5 the boss walks in, at 1.5 it roars, at about 3.17 the vehicle
// shoots, at about 7.17 the boss runs off and at 7.5 Exploration begins.
engine::Routine LevelFive::BossAmbushRoutine() {
  KnockBack(2);
  engine::Handle<CameraController> camera(Camera());
  if (CameraController* c = camera.get()) {
    c->SetOffset(0, 0);
    c->SetTargetInfluence(c->TargetIndex(kSceneCameraTarget), 1, 1, 0, 2);
  }
  co_await engine::Seconds{0.5};
  engine::Handle<Baryonyx> hb(baryonyx_.get());
  engine::Handle<SmallStegosaurus> hp(smallStegosaurus_.get());
  if (SmallStegosaurus* p = hp.get()) p->SetAnimation(p->quake, true);
  if (Baryonyx* b = hb.get()) {
    b->SetAnimation(b->walk, true);
    engine::Handle<LevelFive> self(this);
    MoveBy(&b->gameObject(), {3, 0, 0}, 1).OnComplete([self, hb, hp] {
      if (Baryonyx* boss = hb.get()) {
        boss->SetAnimation(boss->yell, false);
        boss->AddAnimation(boss->idle, true);
        GameHelper::PlayClipOn(&boss->gameObject(), "vo_zhong_roar01");
      }
      if (LevelFive* l = self.get()) l->Frighten();
      if (SmallStegosaurus* young = hp.get()) {
        young->SetAnimation(young->dizzy, true);
        GameHelper::PlayClipOn(&young->gameObject(), "vo_jian_dizzy");
      }
    });
  }
  co_await engine::Seconds{2.667};
  if (Baryonyx* b = hb.get()) {
    engine::Handle<LevelFive> self(this);
    // Kept as one lambda so that the scene goes on the same way with or without a vehicle: it is
    // either handed to the shot or called directly.
    auto onShot = [self, hb, hp] {
      if (Baryonyx* boss = hb.get()) {
        boss->PlayHitVoice();
        boss->SetAnimation(boss->hit, false);
        boss->AddAnimation(boss->idle, true);
      }
      if (SmallStegosaurus* young = hp.get()) {
        young->SetAnimation(young->escape, true);
        young->ReturnToPursuit([hp] {
          if (SmallStegosaurus* y = hp.get()) y->SetAnimation(y->idle, true);
        });
        GameHelper::PlayClipOn(&young->gameObject(), "vo_jian_shout01");
      }
      LevelFive* l = self.get();
      CameraController* c = l ? l->Camera() : nullptr;
      if (!c) return;
      c->SetTargetInfluence(c->TargetIndex(kSceneCameraTarget), 0, 0, 0, 2);
      // The test for a negative index keeps the boss from being added twice. The new target starts
      // at full influence, just as the scene's own target drops to 0.
      if (Baryonyx* boss = hb.get(); boss && l->bossTarget_ < 0)
        l->bossTarget_ = c->AddTarget(&boss->gameObject(), {0, 0}, 1, 1);
    };
    if (Vehicle* vehicle = PlayerVehicle()) vehicle->ShootAt(b->transform().position() + Vec3{0, 2.5f, 0}, onShot);
    else onShot();
  }
  co_await engine::Seconds{4};
  if (Baryonyx* b = hb.get()) {
    b->MoveAlongPath(3, true, "");
    b->SetAnimation(b->run, true);
  }
  // Takes the boss out of the framing as it runs away, so the camera does not follow it off.
  SetBossTargetInfluence(0, 2);
  co_await engine::Seconds{0.333};
  SetGameStage(LevelStage::Exploration);
}

void LevelFive::StartWitheredTree() {
  KnockBack(2);
  StartRoutine(WitheredTreeRoutine());
}

// Timeline in seconds: the crash starts at 0, its sound comes at 0.35, the tree falls and the
// camera shakes at 0.5, the boss leaves at 1 and Exploration begins at 4.
engine::Routine LevelFive::WitheredTreeRoutine() {
  engine::Handle<CameraController> camera(Camera());
  // Raises the target that the ambush left at 0.
  SetBossTargetInfluence(1, 0);
  engine::Handle<Baryonyx> hb(baryonyx_.get());
  if (Baryonyx* b = hb.get()) {
    b->SetAnimation(b->crash, false);
    b->AddAnimation(b->run, true);
  }
  co_await engine::Seconds{0.35};
  if (Baryonyx* b = hb.get()) GameHelper::PlayClipOn(&b->gameObject(), "df_dino_attack_tree");
  co_await engine::Seconds{0.15};
  Frighten();
  if (CameraController* c = camera.get()) c->Shake(true);
  PlayClip("dt_05_04");
  if (engine::GameObject* tree = witheredTree.get()) {
    engine::Handle<engine::GameObject> ht(tree);
    // The drift is tied to the turn: it moves left only while the turn runs.
    engine::tweens::Rotate(tree, kTreeTurn, kTreeTurnTime).SetEase(engine::Ease::InQuad).OnUpdate([ht] {
      // Scaled by frame time, so the drift does not depend on the frame rate: a kTreeDrift of 2
      // over a 1.5 s turn would add up to about 3.
      if (engine::GameObject* t = ht.get()) t->transform().Translate({-kTreeDrift * engine::Time::delta, 0, 0});
    });
  }
  if (SupporterController* s = supporter.get()) s->Show();
  co_await engine::Seconds{0.5};
  if (Baryonyx* b = hb.get()) b->MoveAlongPath(15, true, "");
  SetBossTargetInfluence(0, 2);
  co_await engine::Seconds{3};
  // The shake began at 0.5 s, so it lasts 3.5 s and stops just before the stage changes.
  if (CameraController* c = camera.get()) c->Shake(false);
  SetGameStage(LevelStage::Exploration);
}

void LevelFive::StartBossAppear() {
  KnockBack(2);
  Baryonyx* b = baryonyx_.get();
  // KnockBack has already turned input off, so without a boss the stage is set here at once;
  // otherwise the level would wait for a scene that never starts.
  if (!b) {
    SetGameStage(LevelStage::Exploration);
    return;
  }
  // The rest of the scene belongs to the boss's own routine, which is why no stage is set after
  // it.
  StartRoutine(b->Appear());
}

void LevelFive::BeginPursuit() {
  if (Baryonyx* b = baryonyx_.get()) b->SetAnimation(b->run, true);
  if (SmallStegosaurus* p = smallStegosaurus_.get()) p->SetAnimation(p->run, true);
  SetGameStage(LevelStage::EnterPursuit);
  // Set after the stage change, so it replaces any offset set during that call.
  if (CameraController* c = Camera()) c->SetOffset(0, 6);
}

void LevelFive::BeginBattle() {
  MgrAudio* audio = App::GetAudio();
  // Finds the loop that RoleEnter's callback started by its clip name. Without an audio manager or
  // a matching source the fade is skipped and the battle still begins.
  if (engine::AudioSource* loop = audio ? audio->FindSource(kAmbientLoop) : nullptr) FadeVolume(loop, 0, 1);
  SetGameStage(LevelStage::EnterBattle);
}

}  // namespace dino
