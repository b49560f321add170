/*
 * Plays a sea level in which checkpoints set off a rockfall, a release of squid, a fish chase, a
 * quake and the boss's charge. The cut-scenes are routines that take input away, move the camera
 * between the boss and the submarine and end by setting stage Exploration; the chase and the quake
 * leave the player in control. The scenes share bossTarget_, the boss's place in the camera's
 * list: the rockfall fills it and the later ones only switch its influence. Path swims can outlast
 * their scene, so a scene that moves the boss itself kills the old tween first.
 */
#include "level/level_ten.hpp"

#include <algorithm>
#include <cmath>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "level/game_controller.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {
namespace {
using engine::Ease;
using engine::Vec3;

// The level camera's own two targets come first; the submarine is the third.
constexpr int kVehicleTarget = 2;
}  // namespace

// The typed handles hainosaurus and hyacinth, and the camera index bossTarget_, are set while the
// level runs and so are not registered.
void LevelTen::Describe(engine::Fields<LevelTen>& f) {
  DescribeLevel(f);
  f.Add("anim", &LevelTen::anim).Add("moveDistance", &LevelTen::moveDistance).Add("preyPos", &LevelTen::preyPos);
  f.Add("stalagmite", &LevelTen::stalagmite).Add("stoneNum", &LevelTen::stoneNum).Add("stoneTime", &LevelTen::stoneTime);
  f.Add("leftDown", &LevelTen::leftDown).Add("rightUp", &LevelTen::rightUp).Add("stones", &LevelTen::stones);
  f.Add("fish", &LevelTen::fish).Add("inkfish", &LevelTen::inkfish).Add("enchodus", &LevelTen::enchodus);
  f.Add("cFish", &LevelTen::cFish).Add("fallingRocks", &LevelTen::fallingRocks).Add("box", &LevelTen::box);
  f.Add("ifp", &LevelTen::ifp);
}

// If the boss or prey is not of the expected type, its handle stays empty and the scenes do
// without it. The clip name is stored first because the opening plays it at once.
void LevelTen::PlayOpening() {
  LevelController::PlayOpening();
  hainosaurus = dynamic_cast<Hainosaurus*>(boss.get());
  hyacinth = dynamic_cast<Hyacinth*>(prey.get());
  monitorClip = "anm_10_monitor";
  StartRoutine(OpeningRoutine());
}

engine::Routine LevelTen::OpeningRoutine() {
  PlayClip(monitorClip);
  if (Hyacinth* p = hyacinth.get()) p->SetAnimation(p->happy, true);
  if (Hainosaurus* b = hainosaurus.get()) {
    b->SetAnimation(b->swim, true);
    engine::Handle<Hainosaurus> hb(b);
    engine::Handle<Hyacinth> hp(hyacinth);
    engine::Handle<UIController> overlay(ui);
    // The warning and the cries come when the boss arrives, however long the wait below.
    engine::tweens::Move(&b->gameObject(), b->transform().position() + Vec3{moveDistance, 0, 0}, inOutTime)
        .OnComplete([hb, hp, overlay] {
          if (UIController* o = overlay.get()) o->ShowWarning();
          if (Hainosaurus* boss = hb.get()) {
            boss->SetAnimation(boss->yell, false);
            boss->AddAnimation(boss->chase, true);
          }
          if (Hyacinth* prey = hp.get()) prey->SetAnimation(prey->astonish, true);
        });
  }
  // Counted from the start of the boss's swim: with an inOutTime of 3 the boss arrives at 3
  // seconds and the wait ends at 5, which leaves two seconds for the yell.
  co_await engine::Seconds{inOutTime + 2};
  if (Hainosaurus* b = hainosaurus.get()) b->MoveAlongPath(5, false, "");
  if (Hyacinth* p = hyacinth.get()) {
    p->SetAnimation(p->escape, true);
    p->FaceRight(true);
    engine::Handle<Hyacinth> hp(p);
    // The prey's swim gets the same 5 as the boss's path, and they start together. The routine
    // ends here without waiting for either.
    engine::tweens::Move(&p->gameObject(), preyPos, 5).OnComplete([hp] {
      if (Hyacinth* prey = hp.get()) {
        prey->SetAnimation(prey->idle, true);
        prey->FaceRight(false);
      }
    });
  }
}

void LevelTen::RoleEnter() {
  LevelController::RoleEnter();
  StartRoutine(SeaLaunchRoutine(anim));
}

void LevelTen::CreateObstacles() {
  LevelController::CreateObstacles();
  StartRoutine(DropStalagmites(stalagmite, stoneNum, stoneTime, leftDown, rightUp));
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelTen::SetZoneEvents() {
  LevelController::SetZoneEvents();
  // Zone must come first on the route, because its scene enters the boss in the camera's list for
  // the inkfish and charge scenes.
  BindCheckpoints({
      On("Zone", &LevelTen::StartRockfall),
      On("Inkfish", &LevelTen::StartInkfishRelease),
      On("Enchodus", &LevelTen::StartEnchodusChase),
      On("EnchodusLeave", &LevelTen::EndEnchodusChase),
      On("Quake", &LevelTen::ScareColourfulFish),
      On("Charge", &LevelTen::StartBossCharge),
      On("Pursuit", &LevelTen::BeginPursuit),
      On("Battle", &LevelTen::BeginBattle),
  });
}

// Switches a target by its influence, 1 or 0 on both axes, and leaves it in the list so that its
// index stays valid. A negative index stands for a target that was not added and is ignored.
void LevelTen::ShowCameraTarget(int index, bool on) const {
  if (CameraController* c = Camera(); c && index >= 0) c->SetTargetInfluence(index, on ? 1 : 0, on ? 1 : 0, 0, 0);
}

// The taps work from this checkpoint until StartInkfishRelease turns them off.
void LevelTen::StartRockfall() {
  if (InkfishTap* taps = ifp.get()) taps->EnableTaps();
  StartRoutine(RockfallRoutine());
}

// Takes five seconds. The boss tilts at 0.5, dives from 1 to about 3.6, the stones break loose at
// 4, the fish flee at 4.5 and control returns at 5.
engine::Routine LevelTen::RockfallRoutine() {
  DisableInput();
  // The view passes from the submarine to the boss. The else branch serves two cases: a target
  // added earlier is switched on again, and with no boss the index is still negative, so nothing
  // happens.
  if (CameraController* c = Camera()) {
    c->SetOffset(0, 0);
    c->SetTargetInfluence(kVehicleTarget, 0, 0, 0, 0);
    // It stays in the camera's list: the later cut-scenes switch it on and off again.
    if (BossController* b = boss.get(); b && bossTarget_ < 0) bossTarget_ = c->AddTarget(&b->gameObject(), {0, 0}, 1, 1);
    else ShowCameraTarget(bossTarget_, true);
  }
  PlayClip("black_whoosh");
  co_await engine::Seconds{0.5};

  if (Hainosaurus* b = hainosaurus.get()) {
    b->SetAnimation(b->swim, true);
    // The turn takes one second but the dive starts after half of it, so the boss is still tilting
    // as it sets off.
    engine::tweens::Rotate(&b->gameObject(), -45, 1);
  }
  co_await engine::Seconds{0.5};

  if (Hainosaurus* b = hainosaurus.get()) {
    b->GetPathTween().Kill();  // a quick child can arrive before the opening's swim is over
    engine::Handle<Hainosaurus> hb(b);
    engine::Handle<Hyacinth> hp(hyacinth);
    // The prey starts to flee from the completion callback, not from a timer, so it reacts when
    // the boss has really arrived.
    engine::tweens::Move(&b->gameObject(), kDiveTo, 2.6f)
        .SetEase(Ease::Linear)
        .SetClock(engine::TweenClock::Fixed)
        .OnComplete([hb, hp] {
          if (Hainosaurus* boss = hb.get()) {
            boss->SetAnimation(boss->attack, false);
            boss->AddAnimation(boss->chase, true);
          }
          if (Hyacinth* prey = hp.get()) {
            prey->SetAnimation(prey->escape, true);
            prey->ReturnToPursuit(nullptr);
          }
        });
  }
  // Longer than the 2.6-second dive, so that the bite set on arrival has some 0.4 seconds before
  // the stones fall.
  co_await engine::Seconds{3};

  if (BossController* b = boss.get()) GameHelper::PlayClipOn(&b->gameObject(), "nuo_attack02");
  PlayClip("dt_10_01");
  for (auto& stone : stones) {
    engine::Rigidbody2D* body = stone.get();
    if (!body) continue;
    // From here physics moves the stone. One without a sprite falls as well, but is neither faded
    // nor removed, because the loop goes on to the next.
    body->SetSimulated(true);
    engine::GameObject* object = &body->gameObject();
    engine::SpriteRenderer* sprite = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sprite) continue;
    engine::Handle<engine::GameObject> ho(object);
    // To white as it fades: the stone pales into the water.
    engine::tweens::Value(
        sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; },
        engine::Color{1, 1, 1, 0}, 3)
        .SetEase(Ease::InQuad)
        .OnComplete([ho] {
          if (engine::GameObject* o = ho.get()) engine::Destroy(o);
        });
  }
  if (BossController* b = boss.get()) engine::tweens::Rotate(&b->gameObject(), 0, 1);
  co_await engine::Seconds{0.5};

  for (auto& one : fish) {
    engine::GameObject* f = one.get();
    if (!f) continue;
    engine::Handle<engine::GameObject> hf(f);
    // The fish go on for 15 seconds, long after control has returned, and remove themselves 50
    // units to the left.
    engine::tweens::Move(f, f->transform().position() + Vec3{-50, 0, 0}, 15)
        .SetClock(engine::TweenClock::Fixed)
        .OnComplete([hf] {
          if (engine::GameObject* o = hf.get()) engine::Destroy(o);
        });
  }
  if (BossController* b = boss.get()) b->MoveAlongPath(8, true, "");
  // The view goes back to the submarine half a second before the player can steer again.
  ShowCameraTarget(bossTarget_, false);
  ShowCameraTarget(kVehicleTarget, true);
  co_await engine::Seconds{0.5};
  SetGameStage(LevelStage::Exploration);
}

void LevelTen::StartInkfishRelease() {
  if (InkfishTap* taps = ifp.get()) taps->DisableTaps();
  StartRoutine(InkfishReleaseRoutine());
}

// Three seconds in all: half for the turn, two for the roar, and half after the squid are let go.
engine::Routine LevelTen::InkfishReleaseRoutine() {
  DisableInput();
  if (CameraController* c = Camera()) c->SetOffset(0, 0);
  // The submarine's target keeps its influence, so the camera frames both.
  ShowCameraTarget(bossTarget_, true);
  if (BossController* b = boss.get()) {
    const Vec3 here = b->transform().position();
    const Vec3 vehicle = Game() ? Game()->GetVehiclePosition() : here;
    // Points from the vehicle to the boss, so the boss's right axis will point away from the
    // vehicle and its left side faces it. If there is no game controller both positions are equal
    // and the angle is 0.
    const engine::Vec2 d = (here - vehicle).xy();
    // The arc cosine gives 0 to 180 degrees without a sign, which the next step adds. With the
    // boss at (10, 0) and the vehicle at (6, 3), d is (4, -3), its length 5, and acos(0.8) gives
    // about 36.9; the vehicle is higher, so the result is -36.9. The length test prevents a
    // division by zero, and the clamp keeps rounding from pushing the value outside the range of
    // acos.
    float a = d.SqrLength() > 1e-12f ? std::acos(std::clamp(d.x / d.Length(), -1.0f, 1.0f)) * engine::kRadToDeg : 0;
    if (vehicle.y > here.y) a = -a;
    engine::tweens::Rotate(&b->gameObject(), a, 0.5f);
  }
  co_await engine::Seconds{0.5};

  if (Hainosaurus* b = hainosaurus.get()) {
    b->SetAnimation(b->yell, false);
    b->AddAnimation(b->chase, true);
  }
  if (BossController* b = boss.get()) GameHelper::PlayClipOn(&b->gameObject(), "vo_nuo_roar");
  Frighten();
  co_await engine::Seconds{2};

  for (auto& one : inkfish)
    if (Inkfish* f = one.get()) f->Release();
  // This swim is much longer than the scene and may still be running when the charge begins.
  if (BossController* b = boss.get()) b->MoveAlongPath(25, true, "");
  co_await engine::Seconds{0.5};

  ShowCameraTarget(bossTarget_, false);
  SetGameStage(LevelStage::Exploration);
}

// Does not take control away: the fish chase while the player steers. The sound follows after
// kSuckfishDelay, and the handle keeps the delayed call from touching a level that is gone.
void LevelTen::StartEnchodusChase() {
  for (auto& one : enchodus)
    if (Enchodus* e = one.get()) e->Chase();
  engine::Handle<LevelTen> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(kSuckfishDelay, this, [self] {
      if (LevelTen* level = self.get()) level->PlaySuckfishSound();
    });
}

void LevelTen::PlaySuckfishSound() { PlayClip("dt_07_suckfish01"); }

// Ends what StartEnchodusChase began; the fish do not leave by a timer of this script.
void LevelTen::EndEnchodusChase() {
  for (auto& one : enchodus)
    if (Enchodus* e = one.get()) e->Leave();
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("dt_07_suckfishdone01", false, 0.6f, 1, nullptr, false);
}

// The player keeps control during the quake. The shake is a switch, so a delayed call has to turn
// it off after kQuakeShake.
void LevelTen::ScareColourfulFish() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti("dt_10_07", 1, 1, false);
  if (CameraController* c = Camera()) c->Shake(true);
  for (auto& one : cFish)
    if (ColourfulFish* f = one.get()) f->Flee();
  // The quake's shake ends on time whatever else shook the camera meanwhile.
  engine::Handle<LevelTen> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(kQuakeShake, this, [self] {
      if (LevelTen* level = self.get()) level->StopShake();
    });
}

void LevelTen::StopShake() {
  if (CameraController* c = Camera()) c->Shake(false);
}

void LevelTen::StartBossCharge() { StartRoutine(BossChargeRoutine()); }

// Takes 2.6 seconds. The boss sets off at 0.5, bites at 2.1 and arrives at about 2.5, so control
// returns just after the rocks begin to fall.
engine::Routine LevelTen::BossChargeRoutine() {
  DisableInput();
  if (engine::GameObject* b = box.get()) b->SetActive(false);
  if (CameraController* c = Camera()) c->SetOffset(0, 0);
  ShowCameraTarget(kVehicleTarget, false);
  ShowCameraTarget(bossTarget_, true);
  co_await engine::Seconds{0.5};

  if (Hainosaurus* b = hainosaurus.get()) {
    b->GetPathTween().Kill();  // the long swim ahead may still be on: the charge takes over from it
    // Head first at the charge point. Facing left, its right axis points away from the point; a
    // boss that charges to the right turns round instead, or it would swim there upside down.
    const engine::Vec2 ahead = (kChargeTo - b->transform().position()).xy();
    const bool toRight = ahead.x > 0;
    b->transform().SetLocalScale(toRight ? Vec3{1, 1, 1} : Vec3{-1, 1, 1});
    // Flipping the vector for a charge to the left keeps its x from being negative, so the angle
    // stays between -90 and 90 degrees. A point 3 to the right and 4 up gives 53.1 degrees at
    // scale 1; a point 3 to the left and 4 up gives the axis (3, -4), -53.1 degrees and the
    // mirrored scale.
    const engine::Vec2 axis = toRight ? ahead : -ahead;
    // When the boss is already at the point there is no direction to take, so it keeps its
    // rotation.
    if (axis.SqrLength() > 1e-12f) b->transform().SetRotation(std::atan2(axis.y, axis.x) * engine::kRadToDeg);
    b->SetAnimation(b->chase, true);
    engine::Handle<Hainosaurus> hb(b);
    engine::Handle<LevelTen> self(this);
    // Arrival triggers the rest: the rocks drop, the boss swims on along its path, and the crash
    // is heard. Bound to the move, these cannot come before the boss is there.
    engine::tweens::Move(&b->gameObject(), kChargeTo, 2)
        .SetEase(Ease::Linear)
        .SetClock(engine::TweenClock::Fixed)
        .OnComplete([hb, self] {
          if (LevelTen* level = self.get())
            for (auto& one : level->fallingRocks)
              if (FallingRocks* r = one.get()) r->Drop();
          if (Hainosaurus* boss = hb.get()) {
            boss->MoveAlongPath(5, false, "");
            GameHelper::PlayClipOn(&boss->gameObject(), "nuo_attack03");
          }
          if (LevelTen* level = self.get()) level->PlayClip("dt_10_08");
        });
  }
  // Shorter than the move: the bite starts just before the boss reaches the rocks.
  co_await engine::Seconds{1.6};

  if (Hainosaurus* b = hainosaurus.get()) {
    b->SetAnimation(b->attack, false);
    b->AddAnimation(b->chase, true);
  }
  co_await engine::Seconds{0.5};

  // The submarine's target is switched on before the boss's is switched off, so the camera is not
  // left without both in between.
  ShowCameraTarget(kVehicleTarget, true);
  ShowCameraTarget(bossTarget_, false);
  SetGameStage(LevelStage::Exploration);
}

// The cry, the prey's looping swim sound and the chase animation are started before the stage
// changes to the pursuit.
void LevelTen::BeginPursuit() {
  if (BossController* b = boss.get()) GameHelper::PlayClipOn(&b->gameObject(), "vo_nuo_shout");
  if (PreyController* p = prey.get()) GameHelper::PlayClipOn(&p->gameObject(), "na_swim", true);
  if (Hainosaurus* b = hainosaurus.get()) b->SetAnimation(b->chase, true);
  SetGameStage(LevelStage::EnterPursuit);
}

void LevelTen::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
