/*
 * Scripts a car level from its opening through a row of checkpoints to the battle. PlayOpening
 * must come first, as it fills the typed creature handles the later scenes work with. The longer
 * scenes are routines that fetch those handles again after a wait, because a creature may be gone
 * by then. The ambush is split in two: BossAmbushRoutine fires the shot, and the shot's callback
 * starts BossHitRoutine. The tumbleweeds are set rolling by the callback given to the boss's
 * appearance and stopped as the battle begins.
 */
#include "level/level_one.hpp"

#include "core/app.hpp"
#include "level/bgm_group.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/bahariasaurus.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/small_triceratops.hpp"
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
}  // namespace

void LevelOne::Describe(engine::Fields<LevelOne>& f) {
  DescribeLevel(f);
  DescribeLiftStart(f);
  f.Add("fallenCone", &LevelOne::fallenCone).Add("totemPole", &LevelOne::totemPole);
  f.Add("pterosaurs", &LevelOne::pterosaurs).Add("paths", &LevelOne::paths).Add("ts", &LevelOne::ts);
  f.Add("beAttacked", &LevelOne::beAttacked);
}

void LevelOne::PlayOpening() {
  LevelController::PlayOpening();
  bahariasaurus_ = dynamic_cast<Bahariasaurus*>(boss.get());
  smallTriceratops_ = dynamic_cast<SmallTriceratops*>(prey.get());
  bigTriceratops_ = dynamic_cast<BigTriceratops*>(supporter.get());
  // Set before the routine is started, because OpeningRoutine plays it.
  monitorClip = "anm_01_monitor";
  StartRoutine(OpeningRoutine());
}

engine::Routine LevelOne::OpeningRoutine() {
  if (UIController* overlay = ui.get()) overlay->ShowWarning();
  PlayClip(monitorClip);
  co_await engine::Seconds{1};
  Bahariasaurus* b = bahariasaurus_.get();
  SmallTriceratops* p = smallTriceratops_.get();
  if (b) {
    b->SetAnimation(b->yell, false);
    b->AddAnimation(b->idle, true);
  }
  if (p) {
    p->SetAnimation(p->fright, false);
    p->AddAnimation(p->quake, true);
  }
  co_await engine::Seconds{2};
  // The pointer from before the wait may no longer be valid, so it is fetched again inside the
  // condition. The later scenes use the same form.
  if ((b = bahariasaurus_.get())) {
    b->SetAnimation(b->walk, true);
    engine::Handle<Bahariasaurus> hb(b);
    // The target is worked out once from where the boss stands now: from (-10, 3) it walks to
    // (-1.5, 0).
    engine::tweens::Move(&b->gameObject(), b->transform().position() + Vec3{8.5f, -3, 0}, inOutTime)
        .SetEase(Ease::Linear)
        .OnComplete([hb] {
          if (Bahariasaurus* boss = hb.get()) boss->SetAnimation(boss->idle, true);
        });
  }
  co_await engine::Seconds{2};
  // The turn back to level starts 2 s after the walk does, whatever inOutTime is. With an
  // inOutTime of 3 it begins in the walk's last second and ends 2 s after the walk.
  if ((b = bahariasaurus_.get())) engine::tweens::Rotate(&b->gameObject(), 0, inOutTime).SetEase(engine::kDefaultEase);
}

void LevelOne::RoleEnter() {
  LevelController::RoleEnter();
  StartDoorAndLift();
}

// The route's checkpoints, by the names of their objects in the scene; the first is the trigger itself.
void LevelOne::SetZoneEvents() {
  LevelController::SetZoneEvents();
  BindCheckpoints({
      On("Zone", &LevelOne::StartFallenCone),
      On("Ambush", &LevelOne::StartBossAmbush),
      On("Flight", &LevelOne::StartPterosaurs),
      On("Totem", &LevelOne::StartTotemPole),
      On("BossAhead", &LevelOne::SendBossAhead),
      On("BossAppears", &LevelOne::StartBossAppearance),
      On("Pursuit", &LevelOne::BeginPursuit),
      On("Battle", &LevelOne::BeginBattle),
  });
}

void LevelOne::StartFallenCone() { StartRoutine(FallenConeRoutine()); }

engine::Routine LevelOne::FallenConeRoutine() {
  KnockBack(2);
  if (CameraController* camera = Camera()) camera->SetOffset(-2, 1);
  engine::Handle<Car> car(PlayerCar());
  co_await engine::Seconds{0.8};
  // The cone hangs still until physics is switched on for it here; from then on it falls by
  // itself.
  if (engine::Rigidbody2D* cone = fallenCone.get()) cone->SetSimulated(true);
  // Freezing x and rotation keeps physics from pushing the car aside or spinning it when the cone
  // comes down, while y stays free for the lift. The cast is needed because joining the two flags
  // gives a plain integer.
  if (Car* c = car.get()) {
    if (engine::Rigidbody2D* body = c->GetBody())
      body->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(engine::kFreezePositionX | engine::kFreezeRotation));
    // The tilt lasts 0.8 s and the lift starts 0.3 s into it, so the car is still tilting during
    // the first 0.5 s of its flight.
    engine::tweens::Rotate(&c->gameObject(), -15, 0.8f);
  }
  PlayClip("dt_08_02_escape02");
  co_await engine::Seconds{0.3};
  if (PlayerController* p = Player()) p->Cheer();
  // Delayed apart from the routine, so the lift below can start at once and the sound falls inside
  // it.
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.2f, this, [this] { PlayClip("dt_01_carfly"); });
  GameController* g = Game();
  // The routine waits for the lift itself, so Exploration comes only when the car is up: from y =
  // -1 it rises to 11 in 1.2 s. Without a car or a game controller the lift is skipped and the
  // stage is set straight away.
  if (Car* c = car.get(); c && g)
    co_await engine::tweens::MoveY(&c->gameObject(), g->GetVehiclePosition().y + 12, 1.2f)
        .SetEase(Ease::InOutCubic)
        .SetClock(TweenClock::Fixed);
  SetGameStage(LevelStage::Exploration);
}

void LevelOne::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

engine::Routine LevelOne::BossAmbushRoutine() {
  KnockBack(2);
  engine::Handle<CameraController> camera(Camera());
  // BossHitRoutine sets this influence back to 0.
  if (CameraController* c = camera.get()) c->SetTargetInfluence(c->TargetIndex("CamTarget0"), 1, 1, 0, 2);
  Bahariasaurus* b = bahariasaurus_.get();
  SmallTriceratops* p = smallTriceratops_.get();
  if (b) {
    b->SetAnimation(b->yell, false);
    GameHelper::PlayClipOn(&b->gameObject(), "vo_ba_roar03");
  }
  Frighten();
  if (p) {
    p->SetAnimation(p->fright, false);
    p->AddAnimation(p->quake, true);
    GameHelper::PlayClipOn(&p->gameObject(), "vo_san_quake");
  }
  co_await engine::Seconds{2};
  if ((p = smallTriceratops_.get())) GameHelper::PlayClipOn(&p->gameObject(), "vo_san_tremble");
  if ((b = bahariasaurus_.get())) {
    b->SetAnimation(b->walk, true);
    co_await MoveBy(&b->gameObject(), {2.5f, -0.5f, 0}, 0.75f);
  }
  // Covers a boss that was missing before the walk as well as one lost during it. There is no shot
  // then and BossHitRoutine does not run, so the stage has to be set here.
  if (!(b = bahariasaurus_.get())) {
    SetGameStage(LevelStage::Exploration);
    co_return;
  }
  b->SetAnimation(b->idle, true);
  // The boss takes the hit where the shot lands, whenever that is.
  engine::Handle<LevelOne> self(this);
  // The shot may land after the level is gone, hence the handle. The routine is started on the
  // level because this one has ended by then.
  auto onShot = [self] {
    if (LevelOne* l = self.get()) l->StartRoutine(l->BossHitRoutine());
  };
  // Without a vehicle the hit follows at once, so the scene still reaches its end.
  if (Vehicle* vehicle = PlayerVehicle())
    vehicle->ShootAt(b->transform().position() + Vec3{0, 2, 0}, onShot);
  else
    onShot();
}

engine::Routine LevelOne::BossHitRoutine() {
  Bahariasaurus* b = bahariasaurus_.get();
  if (!b) {
    SetGameStage(LevelStage::Exploration);
    co_return;
  }
  b->PlayHitSound();
  b->SetAnimation(b->hit, false);
  if (SmallTriceratops* p = smallTriceratops_.get()) {
    p->SetAnimation(p->run, true);
    engine::Handle<SmallTriceratops> hp(p);
    p->ReturnToPursuit([hp] {
      if (SmallTriceratops* prey = hp.get()) prey->SetAnimation(prey->idle, true);
    });
  }
  if (CameraController* camera = Camera()) {
    camera->SetTargetInfluence(camera->TargetIndex("CamTarget0"), 0, 0, 0, 0);
    camera->SetOffset(0, 2);
  }
  // The boss is pushed back at one unit a second, and the routine waits for that before the boss
  // runs off. It may be lost meanwhile, so it is fetched again below.
  co_await MoveBy(&b->gameObject(), {1.6f, 0, 0}, 1.6f);
  if (SmallTriceratops* p = smallTriceratops_.get()) GameHelper::PlayClipOn(&p->gameObject(), "vo_san_shout01");
  if ((b = bahariasaurus_.get())) {
    b->SetAnimation(b->run, true);
    b->MoveAlongPath(5, false, b->sigh);
  }
  SetGameStage(LevelStage::Exploration);
}

// Reads the path objects' positions once, at the start; an empty entry is left out and the curve
// joins its neighbours. The points are handed over by value because the routine outlives this call
// and a reference to them would dangle.
void LevelOne::StartPterosaurs() {
  std::vector<engine::Vec2> points;
  for (auto& p : paths)
    if (engine::GameObject* o = p.get()) points.push_back({o->transform().position().x, o->transform().position().y});
  StartRoutine(PterosaurFlightRoutine(std::move(points)));
}

engine::Routine LevelOne::PterosaurFlightRoutine(std::vector<engine::Vec2> points) {
  // Works on a copy of the list, so a change to pterosaurs during the waits does not disturb the
  // loop.
  std::vector<engine::Handle<engine::Rigidbody2D>> flight = pterosaurs;
  for (size_t i = 0; i < flight.size(); ++i) {
    // The first leaves at once and the others follow 0.75 s apart, the third at 1.5 s. An empty
    // slot keeps its wait, so those after it still leave on time. Each flight takes 4.5 s, so the
    // third is done at 6 s.
    if (i > 0) co_await engine::Seconds{0.75};
    engine::Rigidbody2D* body = flight[i].get();
    if (!body) continue;
    body->gameObject().SetActive(true);
    // The curve begins where the body already is, so it does not jump to the first path point.
    std::vector<Vec3> curve{{body->position().x, body->position().y, 0}};
    for (engine::Vec2 p : points) curve.push_back({p.x, p.y, 0});
    engine::Handle<engine::Rigidbody2D> hb(body);
    engine::PathOptions options;
    options.resolution = 10;
    options.orient = false;  // side-on: the pterosaur keeps its own pose
    engine::tweens::PathTo(
        body,
        [hb](Vec3 at, float) {
          // The body is moved through physics, which is why the tween runs on the fixed clock.
          if (engine::Rigidbody2D* b = hb.get()) b->MovePosition({at.x, at.y});
        },
        curve, 4.5f, options)
        .SetEase(Ease::Linear)
        .SetClock(TweenClock::Fixed)
        .OnComplete([hb] {
          if (engine::Rigidbody2D* b = hb.get()) b->gameObject().SetActive(false);
        });
  }
}

void LevelOne::StartTotemPole() {
  KnockBack(2);
  StartRoutine(TotemPoleRoutine());
}

engine::Routine LevelOne::TotemPoleRoutine() {
  CameraController* camera = Camera();
  engine::Handle<CameraController> hc(camera);
  Bahariasaurus* b = bahariasaurus_.get();
  if (b) {
    GameHelper::PlayClipOn(&b->gameObject(), "vo_ba_breath");
    b->SetAnimation(b->sigh, false);
    // The index is kept to take the boss out of the view again once the pole is falling.
    if (camera) bossCameraTarget_ = camera->AddTarget(&b->gameObject(), {0, 0}, 1, 1);
  }
  if (camera) camera->SetOffsetX(0);
  co_await engine::Seconds{1.5};
  if ((b = bahariasaurus_.get())) {
    b->SetAnimation(b->tail, false);
    b->AddAnimation(b->run, true);
  }
  // Gives the tail time to swing, so the sound, the fright, the shake and the fall all come
  // together as the blow lands.
  co_await engine::Seconds{0.3};
  PlayClip("dt_01_02");
  Frighten();
  if ((camera = hc.get())) camera->Shake(true);
  if (BeAttacked* prop = beAttacked.get()) prop->Play();
  // The fall starts slowly and gathers speed: a pole that stood at 0 has turned 20 of its 80
  // degrees after the first of its 2 seconds.
  if (engine::GameObject* pole = totemPole.get())
    engine::tweens::Rotate(pole, 80, 2).SetEase(Ease::InQuad).SetClock(TweenClock::Fixed);
  if (SupporterController* s = supporter.get()) s->Show();
  co_await engine::Seconds{0.7};
  if ((b = bahariasaurus_.get())) b->MoveAlongPath(4, false, "");
  if ((camera = hc.get())) {
    camera->SetTargetInfluence(bossCameraTarget_, 0, 0, 0, 0);
    camera->SetOffset(0, 2);
  }
  // With the 0.7 s before, the shake lasts 2.7 s and outlives the 2 s fall. Exploration follows a
  // second later, 5.5 s into the scene.
  co_await engine::Seconds{2};
  if ((camera = hc.get())) camera->Shake(false);
  co_await engine::Seconds{1};
  SetGameStage(LevelStage::Exploration);
}

// There is no KnockBack and no stage change here, so play goes on while the boss runs and a
// missing boss needs no fallback.
void LevelOne::SendBossAhead() {
  Bahariasaurus* b = bahariasaurus_.get();
  if (!b) return;
  b->SetRunSteps(1);
  b->SetAnimation(b->run, true);
  b->MoveAlongPath(8, true, b->sigh);
}

void LevelOne::StartBossAppearance() {
  KnockBack(2);
  Bahariasaurus* b = bahariasaurus_.get();
  // KnockBack has already been called, so without a boss to appear the stage is set back to
  // Exploration here.
  if (!b) {
    SetGameStage(LevelStage::Exploration);
    return;
  }
  engine::Handle<LevelOne> self(this);
  StartRoutine(b->Appear([self] {
    if (LevelOne* l = self.get()) l->StartTumbleweeds();
  }));
}

void LevelOne::BeginPursuit() {
  if (Bahariasaurus* b = bahariasaurus_.get()) b->SetAnimation(b->run, true);
  if (SmallTriceratops* p = smallTriceratops_.get()) p->SetAnimation(p->run, true);
  SetGameStage(LevelStage::EnterPursuit);
  if (CameraController* camera = Camera()) camera->SetOffset(0, 8);
}

// The rolling that StartTumbleweeds switched on is ended before the battle stage is entered.
void LevelOne::BeginBattle() {
  if (TumbleweedSwap* swap = ts.get()) swap->SetRolling(false);
  SetGameStage(LevelStage::EnterBattle);
}

void LevelOne::StartTumbleweeds() {
  if (TumbleweedSwap* swap = ts.get()) swap->SetRolling(true);
}

}  // namespace dino
