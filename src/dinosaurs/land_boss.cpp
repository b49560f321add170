#include "dinosaurs/land_boss.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"

namespace dino {

void LandBoss::Update() {
  BossController::Update();
  if (state != BossState::counter) counterCleared_ = false;
}

void LandBoss::ClearBulletsOncePerCounter() {
  if (counterCleared_ || state != BossState::counter) return;
  counterCleared_ = true;
  if (LevelHub* g = Hub()) g->DestroySpawned();
}

void LandBoss::OnDestroy() {
  if (auto* s = eventSource_.get()) s->RemoveEventHandler(eventHandler_);
}

void LandBoss::SetStage(LevelStage newStage) {
  BossController::SetStage(newStage);
  switch (newStage) {
    case LevelStage::Title: {
      restAnimation = idle;
      LevelHub* g = Hub();
      if (g) {
        prey = g->PreyAs<PreyController>();
        SupporterController* s = g->SupporterAs<SupporterController>();
        supporter = s ? AcceptSupporter(s) : nullptr;
      }
      engine::SkeletonAnimation* s = skeleton.get();
      if (s && !eventSource_) {
        engine::Handle<LandBoss> self(this);
        eventHandler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
          if (LandBoss* boss = self.get()) boss->OnAnimationEvent(e);
        });
        eventSource_ = s;
      }
      break;
    }
    case LevelStage::EnterBattle: WalkToBattlePos(); break;
    case LevelStage::Battle:
      state = BossState::rush;
      SetAnimation(walk, true);
      break;
    default: break;
  }
}

void LandBoss::WalkToBattlePos() {
  const bool fromRight = transform().position().x > battlePos.x;
  if (fromRight) Face(true);
  const float distance = engine::Vec3::Distance(transform().position(), battlePos);
  const bool walking = distance < moveSpeed;
  const float speed = walking ? moveSpeed : rushSpeed;
  SetAnimation(walking ? walk : run, true);
  engine::Handle<LandBoss> self(this);
  engine::tweens::Move(&gameObject(), battlePos, speed > 0 ? distance / speed : 0)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, fromRight] {
        LandBoss* boss = self.get();
        if (!boss) return;
        if (!fromRight) boss->Face(true);
        boss->Roar();
      });
}

void LandBoss::Roar() {
  PlayOnSelf(clips.roar);
  SetAnimation(yell, false);
  AddAnimation(idle, true);
}

engine::Routine LandBoss::PerformScriptedAction(BossCallback before, BossCallback after) {
  if (before) before();
  Roar();
  // Without a rig the roar never settles; one frame stands in for it then.
  while (skeleton && CurrentAnimation() != idle) co_await engine::NextFrame{};
  if (timing.scriptedSettle > 0) co_await engine::Seconds{timing.scriptedSettle};
  if (after) after();
}

void LandBoss::PursuitStep() {
  if (!hit.empty() && CurrentAnimation() == hit) return;
  BossController::PursuitStep();
}

void LandBoss::UpdateMove() {
  stateTime += engine::Time::delta;
  if (stateTime <= timing.moveWait) return;
  stateTime = 0;
  state = BossState::rush;
  AddAnimation(walk, true);
}

void LandBoss::UpdateHit() {
  SetAnimation(hit, false);
  if (inPursuit) {
    catchingUp = true;
    AddAnimation(run, true);
    PlayHitCry();
    return;
  }
  if (!inBattle) return;
  healthPoint -= 1;
  if (healthPoint <= 0) {
    state = BossState::defeat;
    AddAnimation(yell, false);
    AddAnimation(run, true);
    PlayOnSelf(clips.defeatVoice);
    SetMeshSortingOrder(7);
    engine::SkeletonAnimation* s = skeleton.get();
    float hitLength = s ? s->Duration(hit) : 0;
    engine::Handle<LandBoss> self(this);
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(hitLength, this, [self] {
        if (LandBoss* boss = self.get()) boss->PlayOnSelf(boss->clips.roar);
      });
    return;
  }
  hitCount += 1;
  if (OnCountedHit()) return;
  state = FacingRight() ? BossState::goback : BossState::rush;
  AddAnimation(walk, true);
  PlayHitCry();
}

void LandBoss::UpdateRush() {
  if (CurrentAnimation() != walk) return;
  SetBodyCollider(true);
  Face(true);
  transform().Translate({-moveSpeed * engine::Time::delta, 0, 0});
  // With no supporter of its own kind the boss goes for the vehicle every time.
  SupporterController* other = supporter.get();
  const bool atPlayer = targetPlayer || !other;
  const float x = transform().position().x;
  if (atPlayer) {
    engine::GameObject* v = Vehicle();
    if (v && std::fabs(x - v->transform().position().x) <= attackPlayerDistance) StartRoutine(AttackRoutine(true));
  } else if (std::fabs(x - other->transform().position().x) <= SupporterReach()) {
    StartRoutine(AttackRoutine(false));
  }
}

engine::Routine LandBoss::AttackRoutine(bool atPlayer) {
  SetBodyCollider(false);
  state = BossState::attack;
  if (atPlayer) {
    if (engine::GameObject* v = Vehicle())
      engine::tweens::MoveX(&gameObject(), v->transform().position().x + attackPlayerDistance, 0.05f);
    co_await engine::Seconds{0.05};
  } else {
    if (SupporterController* s = supporter.get()) {
      engine::tweens::MoveX(&gameObject(), s->transform().position().x + attackPlayerDistance, timing.supporterClose)
          .SetEase(engine::Ease::Linear);
      s->Hop(timing.supporterClose);
    }
    co_await engine::Seconds{timing.supporterClose};
  }
  SetAnimation(crash, false);
  PlayShared(clips.crashVoice);
  co_await engine::Seconds{timing.strikeWindup};
  SupporterController* other = supporter.get();
  const bool vehicleStruck = atPlayer || !other;
  if (vehicleStruck) StrikeVehicle();
  else StrikeSupporter(other);
  state = BossState::goback;
  if (vehicleStruck && strikeCount <= 1) strikeCount += 1;
  targetPlayer = !targetPlayer;
}

void LandBoss::StrikeVehicle() {
  if (LevelHub* g = Hub()) g->OnBossAttack(true);
  PlayOnSelf(clips.strikeCar);
  engine::GameObject* v = Vehicle();
  if (!v) {
    AddAnimation(walk, true);
    return;
  }
  engine::Handle<LandBoss> self(this);
  engine::Handle<engine::GameObject> vehicle(v);
  engine::tweens::MoveX(v, v->transform().position().x - repel, 0.6f).OnComplete([self, vehicle] {
    LandBoss* boss = self.get();
    if (!boss) return;
    engine::GameObject* car = vehicle.get();
    if (car && boss->strikeCount > 1)
      engine::tweens::Move(car, {static_cast<float>(boss->playerBoundary), car->transform().position().y, 0}, 1);
    if (SupporterController* s = boss->supporter.get()) s->Act();
    boss->AddAnimation(boss->walk, true);
  });
}

void LandBoss::StrikeSupporter(SupporterController* target) {
  PlayOnSelf(clips.strikeDino);
  target->KnockBack(strikeCount > 1 ? 0 : repel);
  AddAnimation(walk, true);
}

void LandBoss::UpdateGoBack() {
  if (CurrentAnimation() != walk) return;
  SetBodyCollider(true);
  Face(false);
  transform().Translate({moveSpeed * engine::Time::delta, 0, 0});
  engine::Vec3 at = transform().position();
  if (engine::Vec3::Distance(at, battlePos) > 0.2f && at.x < battlePos.x) return;
  state = BossState::move;
  SetBodyCollider(false);
  attackTimer = 0;
  PlayOnSelf(clips.backRoar);
  SetAnimation(yell, false);
  ScarePrey();
}

void LandBoss::UpdateDefeat() {
  SetBodyCollider(false);
  transform().SetRotation(0);
  Face(true);
  if (CurrentAnimation() != run) return;
  transform().Translate({-rushSpeed * engine::Time::delta, 0, 0});
  engine::GameObject* v = Vehicle();
  if (v && transform().position().x >= v->transform().position().x) return;
  RunOff();
}

void LandBoss::RunOff() {
  inBattle = false;
  if (SupporterController* s = supporter.get()) s->OnEndBattle();
  if (LevelHub* g = Hub()) g->SetStage(LevelStage::EndBattle);
  engine::Handle<engine::GameObject> self(&gameObject());
  engine::tweens::MoveX(&gameObject(), transform().position().x - rushSpeed * 4, 4)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (engine::GameObject* boss = self.get()) boss->SetActive(false);
      });
}

void LandBoss::Tick(float dt) {
  BossController::Tick(dt);
  const std::string& now = CurrentAnimation();
  SetTimeScale(slowed && (now == walk || now == run) ? 0.8f : 1.0f);
}

void LandBoss::OnHit(bool struck) {
  BossController::OnHit(struck);
  if (!struck) return;
  if (inPursuit) {
    UpdateHit();
  } else if (inBattle && (state == BossState::rush || state == BossState::counter || state == BossState::goback)) {
    state = BossState::hit;
  }
}

void LandBoss::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.name == "down" || e.name == "jump") PlayFootstep();
}

void LandBoss::PlayFootstep() {
  const auto& steps = sandGround && !clips.sandFootsteps.empty() ? clips.sandFootsteps : clips.footsteps;
  PlayOnSelf(PickOne(steps), inBattle ? 0.5f : 1.0f, inBattle ? 0.9f : 1.0f);
}

void LandBoss::PlayHitCry() { PlayOnSelf(PickOne(clips.hitCries)); }

void LandBoss::PlayOnSelf(const std::string& clip, float volume, float pitch) {
  PlayOn(&gameObject(), clip, volume, pitch);
}

void LandBoss::SetMeshSortingOrder(int order) {
  engine::SkeletonAnimation* s = skeleton.get();
  engine::GameObject& holder = s ? s->gameObject() : gameObject();
  if (auto* mesh = holder.GetComponent<engine::Renderer>()) mesh->sortingOrder = order;
}

}  // namespace dino
