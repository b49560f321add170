#include "level/level_one.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "level/bgm_group.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/bahariasaurus.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/small_triceratops.hpp"
#include "engine/camera/follow_camera.hpp"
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

void FadeLinear(engine::AudioSource* source, float to, float duration) {
  if (source) FadeVolume(source, to, duration).SetEase(Ease::Linear);
}
}  // namespace

void LevelOne::Describe(engine::Fields<LevelOne>& f) {
  DescribeLevel(f);
  f.Add("doorMove", &LevelOne::doorMove).Add("openTime", &LevelOne::openTime).Add("doors", &LevelOne::doors);
  f.Add("fallenCone", &LevelOne::fallenCone).Add("totemPole", &LevelOne::totemPole);
  f.Add("pterosaurs", &LevelOne::pterosaurs).Add("paths", &LevelOne::paths).Add("ts", &LevelOne::ts);
  f.Add("beAttacked", &LevelOne::beAttacked);
}

GameController* LevelOne::Game() const {
  return gameController ? gameController.get() : GameController::Find();
}

void LevelOne::SetGameStage(LevelStage s) const {
  if (GameController* g = Game()) g->SetStage(s);
}

void LevelOne::KnockBack(float dx) const {
  GameController* g = Game();
  if (PlayerController* p = g ? g->GetPlayer() : nullptr) p->KnockBack(dx);
}

void LevelOne::Frighten() const {
  GameController* g = Game();
  if (PlayerController* p = g ? g->GetPlayer() : nullptr) p->Frighten();
}

void LevelOne::PlayClip(const std::string& name, bool loop) const {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(name, loop, 1, 1, nullptr, false);
}

engine::Tween LevelOne::MoveBy(engine::GameObject* object, Vec3 delta, float duration) {
  if (!object) return {};
  return engine::tweens::Move(object, object->transform().position() + delta, duration)
      .SetEase(Ease::Linear)
      .SetClock(TweenClock::Fixed);
}

void LevelOne::PlayOpening() {
  LevelController::PlayOpening();
  bahariasaurus_ = dynamic_cast<Bahariasaurus*>(boss.get());
  smallTriceratops_ = dynamic_cast<SmallTriceratops*>(prey.get());
  bigTriceratops_ = dynamic_cast<BigTriceratops*>(supporter.get());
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
  if ((b = bahariasaurus_.get())) {
    b->SetAnimation(b->walk, true);
    engine::Handle<Bahariasaurus> hb(b);
    engine::tweens::Move(&b->gameObject(), b->transform().position() + Vec3{8.5f, -3, 0}, inOutTime)
        .SetEase(Ease::Linear)
        .OnComplete([hb] {
          if (Bahariasaurus* boss = hb.get()) boss->SetAnimation(boss->idle, true);
        });
  }
  co_await engine::Seconds{2};
  if ((b = bahariasaurus_.get())) engine::tweens::Rotate(&b->gameObject(), 0, inOutTime).SetEase(engine::kDefaultEase);
}

void LevelOne::RoleEnter() {
  LevelController::RoleEnter();
  MgrAudio* audio = App::GetAudio();
  if (engine::AudioSource* intro = audio ? audio->PlayEffect("anm_01_intro", 0) : nullptr) FadeLinear(intro, 1, 3);
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1.5f, this, [this] { OpenDoors(); });
}

void LevelOne::OpenDoors() {
  GameController* g = Game();
  CameraController* camera = g ? g->GetCamera() : nullptr;
  if (engine::FollowCamera* follow = camera ? camera->GetCamera() : nullptr) follow->SetEnabled(false);
  engine::GameObject* left = doors.size() > 0 ? doors[0].get() : nullptr;
  if (!left) {
    RaiseLift();
    return;
  }
  engine::Handle<LevelOne> self(this);
  engine::tweens::Move(left, left->transform().position() - Vec3{static_cast<float>(doorMove), 0, 0}, openTime)
      .SetEase(Ease::Linear)
      .OnUpdate([self] {
        if (LevelOne* l = self.get()) l->SlideRightDoor();
      })
      .OnComplete([self] {
        if (LevelOne* l = self.get()) l->RaiseLift();
      });
}

void LevelOne::SlideRightDoor() {
  engine::GameObject* right = doors.size() > 1 ? doors[1].get() : nullptr;
  if (!right || openTime <= 0) return;
  Vec3 p = right->transform().position();
  p.x += static_cast<float>(doorMove) / openTime * engine::Time::delta;
  right->transform().SetPosition(p);
}

void LevelOne::RaiseLift() {
  engine::GameObject* lift = startPosition.get();
  if (!lift) {
    OnLiftRaised();
    return;
  }
  engine::Handle<LevelOne> self(this);
  engine::tweens::Move(lift, lift->transform().position() + Vec3{0, liftHeight_, 0}, openTime)
      .SetEase(Ease::Linear)
      .OnComplete([self] {
        if (LevelOne* l = self.get()) l->OnLiftRaised();
      });
}

void LevelOne::OnLiftRaised() {
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1, this, [this] { StartEngine(); });
}

void LevelOne::StartEngine() {
  GameController* g = Game();
  Car* car = g ? g->GetCar() : nullptr;
  startSound_ = car ? car->PlayStartSound() : nullptr;
  MgrTool* tool = App::GetTool();
  if (!tool) return;
  tool->DelayCall(1, this, [this] {
    GameController* game = Game();
    if (game) game->ReattachVehicle();
    FadeLinear(startSound_.get(), 0, 3);
    SetGameStage(LevelStage::Exploration);
    PlayClip("car_engine", true);
    CameraController* camera = game ? game->GetCamera() : nullptr;
    if (engine::FollowCamera* follow = camera ? camera->GetCamera() : nullptr) follow->SetEnabled(true);
    if (BgmGroup* music = bgmGroup.get()) music->StartMusic();
  });
}

void LevelOne::SetZoneEvents() {
  LevelController::SetZoneEvents();
  ZoneController* chain = zone.get();
  if (!chain) return;
  engine::Handle<LevelOne> self(this);
  auto call = [self](void (LevelOne::*op)()) {
    return [self, op] {
      if (LevelOne* l = self.get()) (l->*op)();
    };
  };
  chain->AddZoneEvent(call(&LevelOne::StartFallenCone));
  chain->AddZoneEvent(call(&LevelOne::StartBossAmbush));
  chain->AddZoneEvent(call(&LevelOne::StartPterosaurs));
  chain->AddZoneEvent(call(&LevelOne::StartTotemPole));
  chain->AddZoneEvent(call(&LevelOne::SendBossAhead));
  chain->AddZoneEvent(call(&LevelOne::StartBossAppearance));
  chain->AddZoneEvent(call(&LevelOne::BeginPursuit));
  chain->AddZoneEvent(call(&LevelOne::BeginBattle));
}

void LevelOne::StartFallenCone() { StartRoutine(FallenConeRoutine()); }

engine::Routine LevelOne::FallenConeRoutine() {
  KnockBack(2);
  GameController* g = Game();
  if (CameraController* camera = g ? g->GetCamera() : nullptr) camera->SetOffset(-2, 1);
  PlayerController* player = g ? g->GetPlayer() : nullptr;
  engine::Handle<Car> car(player ? player->GetCar() : nullptr);
  co_await engine::Seconds{0.8};
  if (engine::Rigidbody2D* cone = fallenCone.get()) cone->SetSimulated(true);
  if (Car* c = car.get()) {
    if (engine::Rigidbody2D* body = c->GetBody())
      body->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(engine::kFreezePositionX | engine::kFreezeRotation));
    engine::tweens::Rotate(&c->gameObject(), -15, 0.8f);
  }
  PlayClip("dt_08_02_escape02");
  co_await engine::Seconds{0.3};
  g = Game();
  if (PlayerController* p = g ? g->GetPlayer() : nullptr) p->Cheer();
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.2f, this, [this] { PlayClip("dt_01_carfly"); });
  Car* c = car.get();
  if (!c || !g) {
    SetGameStage(LevelStage::Exploration);
    co_return;
  }
  engine::Handle<LevelOne> self(this);
  engine::tweens::MoveY(&c->gameObject(), g->GetVehiclePosition().y + 12, 1.2f)
      .SetEase(Ease::InOutCubic)
      .SetClock(TweenClock::Fixed)
      .OnComplete([self] {
        if (LevelOne* l = self.get()) l->SetGameStage(LevelStage::Exploration);
      });
}

void LevelOne::StartBossAmbush() { StartRoutine(BossAmbushRoutine()); }

engine::Routine LevelOne::BossAmbushRoutine() {
  KnockBack(2);
  GameController* g = Game();
  CameraController* camera = g ? g->GetCamera() : nullptr;
  if (camera) camera->SetTargetInfluence(0, 1, 1, 0, 2);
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
  if (!(b = bahariasaurus_.get())) {
    SetGameStage(LevelStage::Exploration);
    co_return;
  }
  b->SetAnimation(b->walk, true);
  engine::Handle<LevelOne> self(this);
  MoveBy(&b->gameObject(), {2.5f, -0.5f, 0}, 0.75f).OnComplete([self] {
    LevelOne* l = self.get();
    Bahariasaurus* boss = l ? l->bahariasaurus_.get() : nullptr;
    if (!boss) return;
    boss->SetAnimation(boss->idle, true);
    GameController* game = l->Game();
    PlayerController* player = game ? game->GetPlayer() : nullptr;
    Vehicle* vehicle = player ? player->GetVehicle() : nullptr;
    auto onShot = [self] {
      LevelOne* l = self.get();
      Bahariasaurus* boss = l ? l->bahariasaurus_.get() : nullptr;
      if (!boss) return;
      boss->PlayHitSound();
      boss->SetAnimation(boss->hit, false);
      if (SmallTriceratops* prey = l->smallTriceratops_.get()) {
        prey->SetAnimation(prey->run, true);
        engine::Handle<SmallTriceratops> hp(prey);
        prey->ReturnToPursuit([hp] {
          if (SmallTriceratops* pr = hp.get()) pr->SetAnimation(pr->idle, true);
        });
      }
      GameController* game = l->Game();
      if (CameraController* camera = game ? game->GetCamera() : nullptr) {
        camera->SetTargetInfluence(0, 0, 0, 0, 0);
        camera->SetOffset(0, 2);
      }
      MoveBy(&boss->gameObject(), {1.6f, 0, 0}, 1.6f).OnComplete([self] {
        LevelOne* l = self.get();
        if (!l) return;
        if (SmallTriceratops* prey = l->smallTriceratops_.get()) GameHelper::PlayClipOn(&prey->gameObject(), "vo_san_shout01");
        if (Bahariasaurus* boss = l->bahariasaurus_.get()) {
          boss->SetAnimation(boss->run, true);
          boss->MoveAlongPath(5, false, boss->sigh);
        }
        l->SetGameStage(LevelStage::Exploration);
      });
    };
    if (vehicle)
      vehicle->ShootAt(boss->transform().position() + Vec3{0, 2, 0}, onShot);
    else
      onShot();
  });
}

void LevelOne::StartPterosaurs() {
  std::vector<engine::Vec2> points;
  for (auto& p : paths)
    if (engine::GameObject* o = p.get()) points.push_back({o->transform().position().x, o->transform().position().y});
  StartRoutine(PterosaurFlightRoutine(std::move(points)));
}

engine::Routine LevelOne::PterosaurFlightRoutine(std::vector<engine::Vec2> points) {
  std::vector<engine::Handle<engine::Rigidbody2D>> flight = pterosaurs;
  for (size_t i = 0; i < flight.size(); ++i) {
    if (i > 0) co_await engine::Seconds{0.75};
    engine::Rigidbody2D* body = flight[i].get();
    if (!body) continue;
    body->gameObject().SetActive(true);
    std::vector<Vec3> curve{{body->position().x, body->position().y, 0}};
    for (engine::Vec2 p : points) curve.push_back({p.x, p.y, 0});
    engine::Handle<engine::Rigidbody2D> hb(body);
    engine::PathOptions options;
    options.resolution = 10;
    options.orient = false;  // side-on: the pterosaur keeps its own pose
    engine::tweens::PathTo(
        body,
        [hb](Vec3 at, float) {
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
  GameController* g = Game();
  CameraController* camera = g ? g->GetCamera() : nullptr;
  engine::Handle<CameraController> hc(camera);
  Bahariasaurus* b = bahariasaurus_.get();
  if (b) {
    GameHelper::PlayClipOn(&b->gameObject(), "vo_ba_breath");
    b->SetAnimation(b->sigh, false);
    if (camera) camera->AddTarget(&b->gameObject(), {0, 0}, 1, 1);
  }
  if (camera) camera->SetOffsetX(0);
  co_await engine::Seconds{1.5};
  if ((b = bahariasaurus_.get())) {
    b->SetAnimation(b->tail, false);
    b->AddAnimation(b->run, true);
  }
  co_await engine::Seconds{0.3};
  PlayClip("dt_01_02");
  Frighten();
  if ((camera = hc.get())) camera->Shake(true);
  if (BeAttacked* prop = beAttacked.get()) prop->Play();
  if (engine::GameObject* pole = totemPole.get())
    engine::tweens::Rotate(pole, 80, 2).SetEase(Ease::InQuad).SetClock(TweenClock::Fixed);
  if (SupporterController* s = supporter.get()) s->Show();
  co_await engine::Seconds{0.7};
  if ((b = bahariasaurus_.get())) b->MoveAlongPath(4, false, "");
  if ((camera = hc.get())) {
    camera->SetTargetInfluence(3, 0, 0, 0, 0);
    camera->SetOffset(0, 2);
  }
  co_await engine::Seconds{2};
  if ((camera = hc.get())) camera->Shake(false);
  co_await engine::Seconds{1};
  SetGameStage(LevelStage::Exploration);
}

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
  GameController* g = Game();
  if (CameraController* camera = g ? g->GetCamera() : nullptr) camera->SetOffset(0, 8);
}

void LevelOne::BeginBattle() {
  if (TumbleweedSwap* swap = ts.get()) swap->SetRolling(false);
  SetGameStage(LevelStage::EnterBattle);
}

void LevelOne::StartTumbleweeds() {
  if (TumbleweedSwap* swap = ts.get()) swap->SetRolling(true);
}

}  // namespace dino
