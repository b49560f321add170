/*
 * Runs a sea boss through the level stages: it follows the prey, swims to the battle place,
 * patrols, rushes the vehicle, strikes with its tail and swims back, until its last hit sends it
 * off past the vehicle. Within the battle each step sets `state` for the next, and many steps wait
 * on Showing(), so the animations pace the fight. Show and Queue must therefore be used for every
 * animation a state waits on, since they also keep the fallback for a boss without a rig.
 * Callbacks that outlive a call hold a Handle and check it before touching the boss.
 */
#include "dinosaurs/sea_boss.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/boss_bullet.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

float Heading(engine::Vec2 d) { return std::atan2(d.y, d.x) * engine::kRadToDeg; }

}  // namespace

void SeaBoss::OnDestroy() {
  // The handler is taken off the very skeleton it was registered with, which is why SetStage
  // stores that one apart from `skeleton`.
  if (auto* s = eventSource_.get()) s->RemoveEventHandler(eventHandler_);
}

// --- animation as the battle reads it ---

const std::string& SeaBoss::Showing() const {
  const engine::SkeletonAnimation* s = skeleton.get();
  return s && s->valid() ? CurrentAnimation() : lastLoop_;
}

// The loop is remembered when it is asked for, not when it starts. Without a rig, Show(yell,
// false) followed by Queue(swim, true) makes Showing() return swim at once, so code that waits for
// the roar to end goes straight on. A sequence should thus end in a loop that its waiting state
// accepts.
void SeaBoss::Show(const std::string& name, bool loop) {
  if (loop) lastLoop_ = name;
  SetAnimation(name, loop);
}

void SeaBoss::Queue(const std::string& name, bool loop) {
  if (loop) lastLoop_ = name;
  AddAnimation(name, loop);
}

// The names are compared in order: if both fields held the same name, the event would only fire a
// bubble and the tail impact would stay silent.
void SeaBoss::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.name == fireAction) {
    FireBubble();
  } else if (e.name == hitAction) {
    if (auto* b = bubble.get()) b->Play();
    PlayShared(clips.tailImpact);
  }
}

// --- stages ---

void SeaBoss::SetStage(LevelStage newStage) {
  BossController::SetStage(newStage);
  switch (newStage) {
    case LevelStage::Title: {
      restAnimation = swim;
      engine::SkeletonAnimation* s = skeleton.get();
      // Title may be set more than once; the check on eventSource_ keeps a second subscription
      // from firing two bubbles per event.
      if (s && !eventSource_) {
        engine::Handle<SeaBoss> self(this);
        eventHandler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
          if (SeaBoss* boss = self.get()) boss->OnAnimationEvent(e);
        });
        eventSource_ = s;
      }
      if (!s || !s->valid())
        engine::Log::Warning(fmt::format("{}: no skeleton; the battle runs without animations", gameObject().name()));
      break;
    }
    case LevelStage::Pursuit: SwimLoop(1); break;
    case LevelStage::EnterBattle: SwimToBattlePos(); break;
    case LevelStage::Battle:
      state = BossState::move;
      SwimLoop(0.5f);
      break;
    default: break;
  }
}

// The boss rushes when the way would take a second or more at moveSpeed. With moveSpeed 3 and
// rushSpeed 6, 12 units are rushed in 2 seconds, while 1.5 units are swum in 0.5. A speed of zero
// gives a duration of 0 instead of a division by zero.
void SeaBoss::SwimToBattlePos() {
  transform().SetRotation(0);
  if (auto* s = skeleton.get()) s->loop = true;
  const float distance = engine::Vec3::Distance(transform().position(), battlePos);
  const bool fast = distance >= moveSpeed;
  const float speed = fast ? rushSpeed : moveSpeed;
  Show(fast ? rush : swim, true);
  engine::Handle<SeaBoss> self(this);
  engine::tweens::Move(&gameObject(), battlePos, speed > 0 ? distance / speed : 0)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (SeaBoss* boss = self.get()) boss->OnBattlePositionReached();
      });
}

void SeaBoss::OnBattlePositionReached() {
  if (engine::GameObject* place = Hub() ? Hub()->BattlePos() : nullptr)
    FaceAlong((place->transform().position() - transform().position()).xy());
  transform().SetLocalScale({-1, 1, 1});
  Show(yell, false);
  // UpdateMove stands still until swim shows, so this queued loop is what lets the patrol begin
  // after the roar.
  Queue(swim, true);
  PlayOn(&gameObject(), clips.roar);
}

// The roar has to be shown before the loop tests for it, and the stage changes while the roar is
// still playing. `after` runs on the first frame that shows something other than yell.
engine::Routine SeaBoss::PerformScriptedAction(BossCallback before, BossCallback after) {
  if (before) before();
  RoarAtVehicle();
  if (LevelHub* g = Hub()) g->SetStage(LevelStage::CrossShow);
  while (Showing() == yell) co_await engine::NextFrame{};
  if (after) after();
}

void SeaBoss::RoarAtVehicle() {
  FaceAlong((VehiclePosition() - transform().position()).xy());
  Show(yell, false);
  Queue(swim, true);
  PlayOn(&gameObject(), clips.roar);
}

// --- pursuit ---

void SeaBoss::PursuitStep() {
  const engine::Vec3 at = transform().position();
  // From catchUpLimitX onward the whole step is skipped, the bob included.
  if (at.x >= catchUpLimitX) return;
  PreyController* p = prey.get();
  if (at.x < timing.tiltLimitX && p) PointRight((p->transform().position() - at).xy());
  else transform().SetRotation(0);
  // A struck boss stops advancing while hit plays but goes on bobbing. The test for an empty name
  // keeps a boss without a hit animation from matching an empty Showing() and never advancing.
  if (hit.empty() || Showing() != hit) BossController::PursuitStep();
  // The height is read again because the base step may have moved the boss. With heightLimit 3 it
  // turns down at 3 and up at -3, and keeps its direction in between.
  const float y = transform().position().y;
  if (y >= static_cast<float>(heightLimit)) bobUp = false;
  else if (y <= -static_cast<float>(heightLimit)) bobUp = true;
  transform().Translate({0, (bobUp ? 1 : -1) * timing.pursuitBob * engine::Time::delta, 0});
}

// --- battle ---

void SeaBoss::UpdateMove() {
  if (Showing() != swim) return;
  const float dt = engine::Time::delta;
  const engine::Vec3 at = transform().position();
  if (at.y >= rightUp.y) bobUp = false;
  else if (at.y <= leftDown.y) bobUp = true;
  if (at.x >= rightUp.x) driftLeft = true;
  else if (at.x <= leftDown.x) driftLeft = false;
  transform().Translate({(driftLeft ? -1 : 1) * timing.patrolDrift * dt, (bobUp ? 1 : -1) * moveSpeed * dt, 0});
}

void SeaBoss::OnAttackTimer() {
  BossController::OnAttackTimer();
  StartRush();
}

// UpdateGoBack returns to this point, so it must be stored before the rush moves the boss.
void SeaBoss::StartRush() {
  rushOrigin = transform().position();
  state = BossState::rush;
}

void SeaBoss::OnHit(bool struck) {
  BossController::OnHit(struck);
  if (inPursuit) {
    if (struck) UpdateHit();
    return;
  }
  // Only a patrolling boss reacts here; a volley that lands during a rush, a counter or the way
  // back changes no state.
  if (!inBattle || state != BossState::move) return;
  if (struck) state = BossState::hit;
  else if (traits.rushOnMiss) StartRush();
}

// In battle a hit during a roar leaves `state` at hit, so it can still be taken once the roar is
// over. In the pursuit OnHit calls this directly, and a hit during a roar is dropped.
void SeaBoss::UpdateHit() {
  if (!yell.empty() && Showing() == yell) return;  // a roar is not interrupted
  Show(hit, true);
  if (inPursuit) {
    catchingUp = true;
    Queue(rush, true);
    engine::Handle<SeaBoss> self(this);
    PlayHitVoice([self] {
      if (SeaBoss* boss = self.get()) boss->SwimLoop(1);
    });
    return;
  }
  if (!inBattle) return;
  // With 2 points left, a hit leaves 1 and the boss counters; the next leaves 0 and defeats it.
  // Both branches leave the hit state, so one hit costs one point.
  healthPoint -= 1;
  engine::Handle<SeaBoss> self(this);
  MgrTool* tool = App::GetTool();
  if (healthPoint >= 1) {
    state = BossState::counter;
    // The swim is queued here once, not on every frame of the counter.
    Queue(attack, false);
    Queue(swim, true);
    PlayHitVoice();
    if (tool)
      tool->DelayCall(timing.bubbleDelay, this, [self] {
        if (SeaBoss* boss = self.get()) PlayOn(&boss->gameObject(), boss->clips.bubbleAttack);
      });
    return;
  }
  state = BossState::defeat;
  Queue(yell, false);
  Queue(rush, true);
  PlayOn(&gameObject(), clips.defeatVoice);
  engine::SkeletonAnimation* s = skeleton.get();
  // The renderer is sought on the skeleton's object, which need not be the boss's own.
  engine::GameObject& holder = s ? s->gameObject() : gameObject();
  if (auto* mesh = holder.GetComponent<engine::Renderer>()) mesh->sortingOrder = timing.defeatSortingOrder;
  // The roar sounds as the queued yell is due, after one pass of hit; without a skeleton the delay
  // is 0.
  const float hitLength = s ? s->Duration(hit) : 0;
  if (tool)
    tool->DelayCall(hitLength, this, [self] {
      if (SeaBoss* boss = self.get()) PlayOn(&boss->gameObject(), boss->clips.roar);
    });
}

// While hit still shows, neither branch applies and the boss waits. During attack it turns to the
// vehicle with its collider off; swim then restores the collider, the level rotation and the
// patrol.
void SeaBoss::UpdateCounter() {
  const std::string& now = Showing();
  if (now == attack) {
    SetBodyCollider(false);
    FaceAlong((VehiclePosition() - transform().position()).xy());
  } else if (now == swim) {
    SetBodyCollider(true);
    state = BossState::move;
    transform().SetRotation(0);
    SwimLoop(0.5f);
  }
}

void SeaBoss::UpdateRush() {
  if (Showing() != rush) Show(rush, true);
  const engine::Vec3 aim = VehiclePosition() + engine::Vec3{0, -timing.rushAimDrop, 0};
  const engine::Vec2 d = (aim - transform().position()).xy();
  const float left = d.Length();
  // The step is capped at the distance left, so a long frame cannot carry the boss past its aim.
  // With 0.5 units left and a step of 0.4, 0.1 remain, which is within a homeReach of 0.2 and
  // counts as contact.
  const engine::Vec2 step = d.Normalized() * std::min(rushSpeed * engine::Time::delta, left);
  transform().Translate({step.x, step.y, 0});
  FaceAlong(d);
  // Arrived without a contact (the vehicle's collider off, say): the strike lands all the same, so
  // the boss never hovers under the vehicle for ever.
  if (engine::GameObject* v = player.get(); v && left - step.Length() <= timing.homeReach) OnPlayerContact(v);
}

void SeaBoss::OnPlayerContact(engine::GameObject* vehicle) {
  BossController::OnPlayerContact(vehicle);
  // A collider contact and the arrival test in UpdateRush can both report the same rush; the first
  // one moves `state` on, so the tail strikes once.
  if (state != BossState::rush) return;
  state = BossState::goback;
  SetBodyCollider(false);
  transform().SetLocalScale({1, 1, 1});
  Show(tail, false);
  Queue(swim, true);
  StartRoutine(TailStrikeRoutine());
  engine::Handle<SeaBoss> self(this);
  const std::function<void()> thenSwim = [self] {
    if (SeaBoss* boss = self.get()) boss->SwimLoop(0.5f);
  };
  if (clips.tailSwing.empty() || !GameHelper::PlayClipOn(&gameObject(), clips.tailSwing, false, 1, 1, thenSwim))
    SwimLoop(0.5f);
}

engine::Routine SeaBoss::TailStrikeRoutine() {
  co_await engine::Seconds{timing.strikeWindup};
  // The flag is taken after the windup and reported even when the vehicle is gone. With power 100
  // and softStrike 0.5, a soft strike pushes with 50, about 35 each to the left and down.
  const bool full = NextStrike(false);
  if (LevelHub* g = Hub()) g->OnBossAttack(full);
  engine::GameObject* v = player.get();
  if (!v) co_return;
  const engine::Vec2 force = engine::Vec2{-1, -1}.Normalized() * (power * (full ? 1 : timing.softStrike));
  if (auto* b = v->GetComponent<engine::Rigidbody2D>()) b->AddForce(force);
  engine::tweens::Rotate(v, timing.strikeTilt, timing.strikeTiltTime);
}

// With sharedTarget a full bubble makes the next tail strike soft, and the other way round.
// Without it, bubbles alternate on their own flag.
bool SeaBoss::NextStrike(bool isBubble) {
  bool& flag = isBubble && !traits.sharedTarget ? bubbleStrikes : targetPlayer;
  const bool now = flag;
  flag = !flag;
  return now;
}

BossBullet* SeaBoss::FireBubble() {
  if (bossBullet.empty()) {
    engine::Log::Warning(fmt::format("{}: no bossBullet template; no bubble", gameObject().name()));
    return nullptr;
  }
  const engine::Transform& from = mouth ? mouth->transform() : transform();
  engine::GameObject* made = engine::Instantiate(bossBullet, from.position(), from.rotation());
  BossBullet* b = made ? made->GetComponent<BossBullet>() : nullptr;
  if (!b) {
    engine::Log::Warning(fmt::format("{}: {} holds no BossBullet", gameObject().name(), bossBullet.path));
    if (made) engine::Destroy(made);
    return nullptr;
  }
  // The flag is drawn only once a bubble exists, so a failed shot does not use up a turn.
  b->Arm(NextStrike(true));
  return b;
}

void SeaBoss::UpdateGoBack() {
  // Holds the boss in place until the tail animation has given way to the queued swim.
  if (Showing().find(swim) == std::string::npos) return;
  const engine::Vec2 d = (rushOrigin - transform().position()).xy();
  const float left = d.Length();
  if (left > timing.homeReach) {
    // Never past the origin: a fast boss would otherwise swing about it for ever.
    const float step = std::min(rushSpeed * engine::Time::delta, left);
    const engine::Vec2 move = d.Normalized() * step;
    transform().Translate({move.x, move.y, 0});
    // The x scale is 1 on this leg, unlike the -1 of the patrol, so the right axis itself is laid
    // along the path.
    PointRight(d);
    if (left - step > timing.homeReach) return;
  }
  transform().SetRotation(0);
  transform().SetLocalScale({-1, 1, 1});
  state = BossState::move;
  SetBodyCollider(true);
  attackTimer = 0;
}

// Until rush shows, the boss keeps turning its head to the vehicle; after that the heading is
// fixed and it runs straight along its negative right axis. It leaves once its x is below the
// vehicle's, or at once when there is no vehicle.
void SeaBoss::UpdateDefeat() {
  if (Showing() != rush) {
    SetBodyCollider(false);
    transform().SetLocalScale({-1, 1, 1});
    PointRight((transform().position() - VehiclePosition()).xy());
    return;
  }
  const engine::Vec2 ahead = transform().right() * (-rushSpeed * engine::Time::delta);
  transform().Translate({ahead.x, ahead.y, 0});
  engine::GameObject* v = player.get();
  if (v && transform().position().x >= v->transform().position().x) return;
  ExitPastVehicle();
}

void SeaBoss::ExitPastVehicle() {
  inBattle = false;
  if (LevelHub* g = Hub()) g->SetStage(LevelStage::EndBattle);
  engine::tweens::Rotate(&gameObject(), 0, 0.5f);
  engine::Handle<engine::GameObject> self(&gameObject());
  // The distance is chosen to keep the speed at rushSpeed: 4 seconds at 6 units per second end 24
  // units further left.
  engine::tweens::MoveX(&gameObject(), transform().position().x - timing.exitTime * rushSpeed, timing.exitTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (engine::GameObject* boss = self.get()) boss->SetActive(false);
      });
}

void SeaBoss::Tick(float dt) {
  BossController::Tick(dt);
  const std::string& now = Showing();
  // Only the swimming loops are slowed. The hit animation keeps its normal rate, which the delayed
  // roar in UpdateHit counts on.
  SetTimeScale(slowed && (now == swim || now == rush) ? 0.8f : 1.0f);
}

// --- helpers ---

void SeaBoss::PlayHitVoice(std::function<void()> onEnd) {
  const std::string& cry = PickOne(clips.hitCries);
  // onEnd is copied into the call, not moved, because the next line still needs it when the clip
  // cannot play.
  if (!cry.empty() && GameHelper::PlayClipOn(&gameObject(), cry, false, 1, 1, onEnd)) return;
  if (onEnd) onEnd();
}

void SeaBoss::SwimLoop(float volume) { PlayOn(&gameObject(), clips.swimLoop, volume, 1, true); }

// A d of (0, 2) gives 90 degrees. FaceAlong passes the opposite vector, so a target straight to
// the left gives 0.
void SeaBoss::PointRight(engine::Vec2 d) {
  if (d.SqrLength() > 1e-12f) transform().SetRotation(Heading(d));
}

// Without a vehicle this is the boss's own position; the difference is then zero and PointRight
// leaves the rotation alone.
engine::Vec3 SeaBoss::VehiclePosition() const {
  engine::GameObject* v = player.get();
  return v ? v->transform().position() : transform().position();
}

}  // namespace dino
