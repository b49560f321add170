/*
 * Plays the third level's opening as a chain of tweens and its route as a set of checkpoint
 * handlers. PlayOpening turns the base class's boss, prey and supporter into typed handles, which
 * the later steps share and test for null. Short handlers act at once; longer ones start a
 * coroutine that waits between beats and then sets Exploration, or leaves that to the supporter.
 * The earthquake spans several checkpoints: StoneFallRoutine starts the shake and the rumble,
 * BeginStomp cuts the car's speeds, and EndQuake with its routine undoes all three.
 */
#include "level/level_three.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/game_controller.hpp"
#include "level/ui_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {
namespace {
using engine::Ease;
using engine::Vec3;

// StoneFallRoutine starts the loop under this name and QuakeEndRoutine looks the source up by it,
// so both must keep using the one constant for the fade to find it.
constexpr const char* kQuakeLoop = "earthquake_loop";

// A horizontal move by dx, linear.
engine::Tween MoveXBy(engine::GameObject* object, float dx, float duration) {
  if (!object) return {};
  // The goal is an absolute x worked out when the call is made: a car at x = 20 moved by -2.5 is
  // sent to 17.5, wherever it is pushed meanwhile.
  return engine::tweens::MoveX(object, object->transform().position().x + dx, duration).SetEase(Ease::Linear);
}
}  // namespace

void LevelThree::Describe(engine::Fields<LevelThree>& f) {
  DescribeLevel(f);
  f.Add("slowPower", &LevelThree::slowPower);
  DescribeLiftStart(f);
  f.Add("carHeight", &LevelThree::carHeight).Add("hyacinthineLight", &LevelThree::hyacinthineLight);
  f.Add("preyPaths", &LevelThree::preyPaths).Add("collapses", &LevelThree::collapses).Add("stones", &LevelThree::stones);
}

void LevelThree::PlayOpening() {
  LevelController::PlayOpening();
  // A failed cast gives null, so an absent creature or one of another species leaves its handle
  // empty, and the steps below skip it or pass straight on.
  carnotaurus_ = dynamic_cast<Carnotaurus*>(boss.get());
  smallPachycephalosaur_ = dynamic_cast<SmallPachycephalosaur*>(prey.get());
  bigPachycephalosaur_ = dynamic_cast<BigPachycephalosaur*>(supporter.get());
  // Stored before the opening plays, so the overlay can fade it out.
  monitorClip = "anm_03_monitor";
  // The opening moves the creatures for about ten seconds; a tap before its warning would hand the car
  // over while they are still on their way and leave the cut-scenes' moves fighting the opening's.
  if (UIController* overlay = ui.get()) overlay->HoldStartTapUntilWarning();
  // Must come after the hold: without a prey the steps call one another directly, and ShowWarning
  // in OpeningWalk is reached before this call returns.
  OpeningRun();
}

void LevelThree::OpeningRun() {
  openingStep_ = 1;
  PlayClip(monitorClip);
  if (engine::GameObject* light = hyacinthineLight.get()) light->transform().SetLocalScale({0, 0, 0});
  SmallPachycephalosaur* p = smallPachycephalosaur_.get();
  if (!p) return OpeningFall();
  p->SetAnimation(p->run, true);
  std::vector<const engine::Transform*> points;
  for (const auto& point : preyPaths)
    if (engine::GameObject* o = point.get()) points.push_back(&o->transform());
  std::vector<Vec3> path{p->transform().position()};
  for (const Vec3& at : GameHelper::GetPositions(points, 0)) path.push_back(at);
  engine::Handle<LevelThree> self(this);
  // Side on: the prey keeps upright along the path.
  engine::tweens::Path(&p->gameObject(), path, 3.5f, {10, false}).SetEase(Ease::Linear).OnComplete([self] {
    if (LevelThree* l = self.get()) l->OpeningFall();
  });
}

void LevelThree::OpeningFall() {
  openingStep_ = 2;
  FallCollapse(1);
  if (engine::GameObject* light = hyacinthineLight.get()) engine::tweens::Scale(light, 1.0f, 1);
  if (Carnotaurus* b = carnotaurus_.get()) b->SetAnimation(b->idle, true);
  SmallPachycephalosaur* p = smallPachycephalosaur_.get();
  if (!p) return OpeningRise();
  p->SetAnimation(p->fall, true);
  p->transform().SetRotation(-30);
  engine::Handle<LevelThree> self(this);
  // Drops 13 units, and OpeningRise then lifts the prey by 0.35, so it comes to rest 12.65 below
  // the end of its run.
  MoveBy(&p->gameObject(), {0, -13, 0}, 2).SetEase(Ease::InQuad).SetClock(engine::TweenClock::Frame).OnComplete([self] {
    if (LevelThree* l = self.get()) l->OpeningRise();
  });
}

void LevelThree::OpeningRise() {
  openingStep_ = 3;
  SmallPachycephalosaur* p = smallPachycephalosaur_.get();
  if (!p) return OpeningWalk();
  p->transform().SetRotation(0);
  p->SetAnimation(p->standup, false);
  p->AddAnimation(p->dizzy, false);
  p->AddAnimation(p->protecthead, true);
  engine::Handle<LevelThree> self(this);
  // This small move is also the step's clock: OpeningWalk begins when its 1.8 s are up, however
  // long the queued animations take.
  MoveBy(&p->gameObject(), {0, 0.35f, 0}, 1.8f).SetClock(engine::TweenClock::Frame).OnComplete([self] {
    if (LevelThree* l = self.get()) l->OpeningWalk();
  });
}

void LevelThree::OpeningWalk() {
  openingStep_ = 4;
  if (UIController* overlay = ui.get()) overlay->ShowWarning();
  Carnotaurus* b = carnotaurus_.get();
  if (!b) return OpeningYell();
  b->SetAnimation(b->walk, true);
  engine::Handle<LevelThree> self(this);
  MoveBy(&b->gameObject(), {9, 0, 0}, 3).SetClock(engine::TweenClock::Frame).OnComplete([self] {
    if (LevelThree* l = self.get()) l->OpeningYell();
  });
}

void LevelThree::OpeningYell() {
  openingStep_ = 5;
  if (Carnotaurus* b = carnotaurus_.get()) {
    b->SetAnimation(b->yell, false);
    b->AddAnimation(b->idle, true);
  }
  if (SmallPachycephalosaur* p = smallPachycephalosaur_.get()) {
    p->Face(false);
    p->SetAnimation(p->quake, true);
  }
}

void LevelThree::RoleEnter() {
  LevelController::RoleEnter();
  SetLiftHeight(carHeight);
  StartDoorAndLiftOffSand();
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelThree::SetZoneEvents() {
  LevelController::SetZoneEvents();
  // StoneFall, Stomp and QuakeEnd depend on being met in that order: shake and rumble on, speeds
  // cut, then all of it undone.
  BindCheckpoints({
      On("Zone", &LevelThree::DropFirstRocks),
      On("Ambush", &LevelThree::StartBossAmbush),
      On("StoneFall", &LevelThree::StartStoneFall),
      On("Stomp", &LevelThree::BeginStomp),
      On("QuakeEnd", &LevelThree::EndQuake),
      On("Ram", &LevelThree::StartBossRam),
      On("Pursuit", &LevelThree::BeginPursuit),
      On("Battle", &LevelThree::BeginBattle),
  });
}

// An index past the end and an empty handle both come out as null, and nothing falls. With two
// collapses in the list, BeginStomp's index 2 does nothing.
void LevelThree::FallCollapse(std::size_t index) {
  if (Collapse* c = index < collapses.size() ? collapses[index].get() : nullptr) c->Fall();
}

void LevelThree::SetSpeedCaps(float right, float left) {
  if (Vehicle* v = PlayerVehicle()) {
    v->rightMaxSpeed = right;
    v->leftMaxSpeed = left;
  }
}

void LevelThree::DropFirstRocks() {
  FallCollapse(0);
  Frighten();
  PlayClip("dt_03_tafang");
}

void LevelThree::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

// The waits add up to 8.667 s (1.667 + 2 + 2.5 + 1.5 + 1) before Exploration. Creatures and camera
// are fetched from their handles again after a wait, because they may be gone by then.
engine::Routine LevelThree::BossAmbushRoutine() {
  KnockBack(2);
  engine::Handle<CameraController> camera(Camera());
  if (CameraController* c = camera.get()) c->SetTargetInfluence(c->TargetIndex("CamTarget0"), 1, 1, 0, 2);
  if (Carnotaurus* b = carnotaurus_.get()) {
    GameHelper::PlayClipOn(&b->gameObject(), "vo_shi_roar03");
    b->SetAnimation(b->yell, false);
  }
  if (SmallPachycephalosaur* p = smallPachycephalosaur_.get()) {
    engine::Handle<SmallPachycephalosaur> hp(p);
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(1, this, [hp] {
        if (SmallPachycephalosaur* prey = hp.get()) GameHelper::PlayClipOn(&prey->gameObject(), "vo_zhong_stand01");
      });
  }
  Frighten();
  co_await engine::Seconds{1.667};
  if (Carnotaurus* b = carnotaurus_.get()) {
    b->SetAnimation(b->walk, true);
    engine::Handle<Carnotaurus> hb(b);
    // The 1.5 s walk must end within the 2 s wait that follows. If it ran longer, its callback
    // would set idle over the animation that ShootBossToFlinch starts.
    MoveXBy(&b->gameObject(), 5, 1.5f).OnComplete([hb] {
      if (Carnotaurus* boss = hb.get()) boss->SetAnimation(boss->idle, true);
    });
  }
  co_await engine::Seconds{2};
  ShootBossToFlinch();  // the boss's hit voice, hit, then idle
  co_await engine::Seconds{2.5};
  if (CameraController* c = camera.get()) {
    c->SetTargetInfluence(c->TargetIndex("CamTarget0"), 0, 0, 0, 0);
    c->SetOffset(0, 2);
  }
  if (SmallPachycephalosaur* p = smallPachycephalosaur_.get()) {
    p->SetAnimation(p->run, true);
    engine::Handle<SmallPachycephalosaur> hp(p);
    p->ReturnToPursuit([hp] {
      if (SmallPachycephalosaur* prey = hp.get()) prey->SetAnimation(prey->idle, true);
    });
  }
  co_await engine::Seconds{1.5};
  if (Carnotaurus* b = carnotaurus_.get()) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(10, true, "");
  }
  co_await engine::Seconds{1};
  SetGameStage(LevelStage::Exploration);
}

void LevelThree::StartStoneFall() { StartRoutine(StoneFallRoutine()); }

engine::Routine LevelThree::StoneFallRoutine() {
  KnockBack(2);
  if (CameraController* c = Camera()) c->Shake(true);
  PlayClip("earthquake_launch");
  engine::Handle<LevelThree> self(this);
  // The loop comes in 3.25 s after the launch sound, on a timer of its own, while the routine
  // carries on with the stones.
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(3.25f, this, [self] {
      if (LevelThree* l = self.get()) l->PlayClip(kQuakeLoop, true);
    });
  if (MgrAudio* audio = App::GetAudio())
    if (engine::AudioSource* voice = audio->PlaySound("dt_03_04", false, 0, 1, nullptr, false))
      FadeVolume(voice, 1, 0.5f);
  co_await engine::Seconds{0.5};
  if (CameraController* c = Camera()) c->SetOffset(0, 2);
  Frighten();
  for (const auto& stone : stones)
    if (engine::Rigidbody2D* body = stone.get()) body->SetSimulated(true);
  co_await engine::Seconds{0.5};
  // The supporter's smash hands control back with Exploration; without one the level does.
  if (BigPachycephalosaur* s = bigPachycephalosaur_.get()) StartRoutine(s->SmashStones(stones));
  else SetGameStage(LevelStage::Exploration);
}

void LevelThree::BeginStomp() {
  FallCollapse(2);
  Frighten();
  PlayClip("dt_03_tafang");
  if (Carnotaurus* b = carnotaurus_.get()) b->Stomp();
  // Lowers both caps from their current values: with a slowPower of 2, caps of 10 and 9 become 8
  // and 7. A second call would take off 2 more.
  if (Vehicle* v = PlayerVehicle()) SetSpeedCaps(v->rightMaxSpeed - slowPower, v->leftMaxSpeed - slowPower);
}

void LevelThree::EndQuake() {
  // Returns to maxSpeed instead of adding slowPower back, so the result does not depend on how
  // often the caps were lowered.
  if (Vehicle* v = PlayerVehicle()) SetSpeedCaps(v->maxSpeed, v->maxSpeed);
  StartRoutine(QuakeEndRoutine());
}

engine::Routine LevelThree::QuakeEndRoutine() {
  KnockBack(2);
  if (CameraController* c = Camera()) c->Shake(false);
  if (Carnotaurus* b = carnotaurus_.get()) b->SetAnimation(b->idle, true);
  if (MgrAudio* audio = App::GetAudio())
    if (engine::AudioSource* rumble = audio->FindSource(kQuakeLoop)) FadeVolume(rumble, 0, 1.5f);
  co_await engine::Seconds{1};
  if (Carnotaurus* b = carnotaurus_.get()) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(3, true, b->sign);
  }
  SetGameStage(LevelStage::Exploration);
}

void LevelThree::StartBossRam() { StartRoutine(BossRamRoutine()); }

engine::Routine LevelThree::BossRamRoutine() {
  KnockBack(2);
  // Fetches the boss anew on each call, since the calls are spread over the waits. The callers
  // test the boss as well because the animation name they pass is one of its members.
  auto onBoss = [this](const std::string& animation, const char* clip) {
    if (Carnotaurus* b = carnotaurus_.get()) {
      b->SetAnimation(animation, false);
      GameHelper::PlayClipOn(&b->gameObject(), clip);
    }
  };
  if (Carnotaurus* b = carnotaurus_.get()) onBoss(b->sign, "vo_shi_sign");
  co_await engine::Seconds{1.5};
  if (Carnotaurus* b = carnotaurus_.get()) onBoss(b->yell, "vo_shi_roar02");
  co_await engine::Seconds{1.667};
  Frighten();
  if (Carnotaurus* b = carnotaurus_.get()) onBoss(b->crash, "vo_shi_strike");
  // The time from the start of the crash animation to the impact; shake, brake and crash sound all
  // fall on that moment, 3.967 s into the routine.
  co_await engine::Seconds{0.8};
  engine::Handle<CameraController> camera(Camera());
  if (CameraController* c = camera.get()) c->Shake(true);
  if (PlayerController* player = Player()) player->Brake();
  if (Carnotaurus* b = carnotaurus_.get()) GameHelper::PlayClipOn(&b->gameObject(), "crash_car");
  if (Vehicle* v = PlayerVehicle())
    MoveXBy(&v->gameObject(), -2.5f, 1).OnComplete([camera] {
      if (CameraController* c = camera.get()) c->Shake(false);
    });
  // The boss runs off 0.867 s into the 1 s push. With the 0.5 s below, Exploration comes 1.367 s
  // after the impact, once the push is over.
  co_await engine::Seconds{0.867};
  if (Carnotaurus* b = carnotaurus_.get()) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(3.5f, false, "");
  }
  co_await engine::Seconds{0.5};
  SetGameStage(LevelStage::Exploration);
}

void LevelThree::BeginPursuit() {
  if (Carnotaurus* b = carnotaurus_.get()) b->SetAnimation(b->run, true);
  if (SmallPachycephalosaur* p = smallPachycephalosaur_.get()) p->SetAnimation(p->run, true);
  SetGameStage(LevelStage::EnterPursuit);
  if (CameraController* c = Camera()) c->SetOffset(0, 8);
}

void LevelThree::BeginBattle() { SetGameStage(LevelStage::EnterBattle); }

}  // namespace dino
