/*
 * Runs a land boss's fight from the distances, timings, clips and animation steps in its profile.
 * SetStage binds prey and supporter and starts the walk to battlePos; the battle then circles
 * through UpdateRush, AttackRoutine, UpdateGoBack and UpdateMove, with state naming the current
 * step. A counted hit leads to UpdateHit, which resumes the charge, starts a counter, arms a dodge
 * or ends in defeat. The playing animation is a second gate: the charge and the way back move only
 * during walk or an enraged run. Tween and delayed callbacks hold handles, since the boss may be
 * gone when they fire.
 */
#include "dinosaurs/land_boss.hpp"

#include <algorithm>
#include <cmath>

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

// The boss and those of its parts that share its layer move together; other parts keep theirs.
void SwapLayer(engine::GameObject& object, const char* from, const char* to) {
  const int a = engine::Layers::NameToLayer(from), b = engine::Layers::NameToLayer(to);
  if (a < 0 || b < 0) return;
  // A part on some other layer keeps it, but its children are still visited and may be moved.
  if (object.layer() == a) object.SetLayer(b);
  for (std::size_t i = 0; i < object.childCount(); ++i) SwapLayer(*object.child(i), from, to);
}

}  // namespace

// The three distances are copied into fields of their own, and the fight reads
// attackPlayerDistance and playerBoundary from there, so changing the profile later does not move
// them.
void LandBoss::UseProfile(const LandBossProfile& p) {
  profile = p;
  attackPlayerDistance = p.attackPlayerDistance;
  attackSupDistance = p.attackSupDistance;
  playerBoundary = p.playerBoundary;
}

void LandBoss::OnDestroy() {
  if (auto* s = eventSource_.get()) s->RemoveEventHandler(eventHandler_);
}

void LandBoss::SetStage(LevelStage newStage) {
  BossController::SetStage(newStage);
  switch (newStage) {
    case LevelStage::Title: {
      restAnimation = idle;
      if (LevelHub* g = Hub()) {
        prey = g->PreyAs<PreyController>();
        SupporterController* candidate = g->SupporterAs<SupporterController>();
        // A supporter of the wrong kind becomes null here, which makes UpdateRush go for the
        // vehicle each time.
        supporter = candidate ? AcceptSupporter(candidate) : nullptr;
      }
      engine::SkeletonAnimation* s = skeleton.get();
      // The handler is added once, however often the title stage is set; a second one would double
      // every footstep.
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
  // It walks when the place is less than one second away at moveSpeed. With moveSpeed 5 and
  // rushSpeed 8, a distance of 4 is walked in 0.8 seconds and one of 10 is run in 1.25.
  const bool walking = distance < moveSpeed;
  const float speed = walking ? moveSpeed : rushSpeed;
  SetAnimation(walking ? walk : run, true);
  engine::Handle<LandBoss> self(this);
  engine::tweens::Move(&gameObject(), battlePos, speed > 0 ? distance / speed : 0)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, fromRight] {
        LandBoss* boss = self.get();
        if (!boss) return;
        // Coming from the left it faces its way until it arrives, and only then turns to the car.
        if (!fromRight) boss->Face(true);
        boss->Roar();
      });
}

void LandBoss::Roar() {
  PlayOnSelf(profile.clips.roar);
  SetAnimation(yell, false);
  AddAnimation(idle, true);
}

engine::Routine LandBoss::PerformScriptedAction(BossCallback before, BossCallback after) {
  if (profile.scripted == LandBossScripted::none) return BossController::PerformScriptedAction(before, after);
  return ScriptedRoar(engine::Handle<LandBoss>(this), std::move(before), std::move(after));
}

// The level script owns this routine, so the boss may be gone after any wait.
engine::Routine LandBoss::ScriptedRoar(engine::Handle<LandBoss> self, BossCallback before, BossCallback after) {
  if (before) before();
  LandBoss* boss = self.get();
  if (!boss) co_return;
  boss->Roar();
  // Without a rig the roar never settles; it counts as settled at once then.
  while (boss->skeleton && boss->CurrentAnimation() != boss->idle) {
    co_await engine::NextFrame{};
    if (!(boss = self.get())) co_return;
  }
  if (boss->profile.scriptedSettle > 0) {
    co_await engine::Seconds{boss->profile.scriptedSettle};
    if (!self) co_return;
  }
  if (after) after();
}

void LandBoss::PursuitStep() {
  // The pursuit stands still while the hit animation plays, and goes on when the queued run
  // replaces it.
  if (!hit.empty() && CurrentAnimation() == hit) return;
  BossController::PursuitStep();
}

// Minus one tells the callers not to move at all in this frame; run counts as a stride only once
// the boss is enraged.
float LandBoss::StrideSpeed() const {
  const std::string& now = CurrentAnimation();
  if (now == walk) return moveSpeed;
  if (enraged && now == run) return rushSpeed;
  return -1;
}

void LandBoss::Queue(const std::vector<LandBossStep>& steps) {
  for (const LandBossStep& step : steps)
    if (step.animation) AddAnimation(this->*step.animation, step.loop, step.delay);
}

void LandBoss::UpdateMove() {
  stateTime += engine::Time::delta;
  if (stateTime <= profile.timing.moveWait) return;
  // The fall in UpdateCounter counts on the same stateTime, so whoever uses it up has to leave it
  // at zero.
  stateTime = 0;
  state = BossState::rush;
  if (!enraged || profile.enragedPause.empty()) {
    AddAnimation(walk, true);
    return;
  }
  SetBodyCollider(true);
  Face(true);
  Queue(profile.enragedPause);
  PlayOnSelf(profile.clips.enragedPause);
}

bool LandBoss::CountsHitsIn(BossState s) const {
  return std::find(profile.hitStates.begin(), profile.hitStates.end(), s) != profile.hitStates.end();
}

void LandBoss::OnHit(bool struck) {
  BossController::OnHit(struck);
  if (!struck) return;
  // In pursuit the hit is worked off at once. In battle it only changes the state, and only from a
  // state the profile lists, so a blow in any other state costs no health.
  if (inPursuit) UpdateHit();
  else if (inBattle && CountsHitsIn(state)) state = BossState::hit;
}

void LandBoss::UpdateHit() {
  SetAnimation(hit, false);
  if (inPursuit) {
    catchingUp = true;
    AddAnimation(profile.pursuitHitRun ? this->*profile.pursuitHitRun : run, true);
    PlayHitCry();
    return;
  }
  if (!inBattle) return;
  // An armed boss that is struck all the same walks on unharmed; left in hit it would replay the
  // hit animation for ever.
  if (dodging && profile.dodge.armedHitsFree) {
    ResumeAfterHit(false);
    return;
  }
  healthPoint -= 1;
  if (healthPoint <= 0) {
    Defeat();
    return;
  }
  hitCount += 1;
  const LandBossCounter& counter = profile.counter;
  // With onHit 3 and repeats set, hits 3, 6 and 9 start the counter. Without repeats the count
  // runs on past 3 and no longer matches, unless the dodge below sets it back to zero.
  if (counter.onHit > 0 && hitCount == counter.onHit) {
    if (counter.repeats) hitCount = 0;
    StartCounter();
    return;
  }
  if (profile.dodge.every > 0 && hitCount >= profile.dodge.every) {
    hitCount = 0;
    ArmDodge();
  }
  ResumeAfterHit(true);
}

void LandBoss::ResumeAfterHit(bool cry) {
  // The side it still faces tells what the hit interrupted: facing right it was on its way back,
  // otherwise it was charging.
  state = FacingRight() ? BossState::goback : BossState::rush;
  AddAnimation(Gait(), true);
  if (cry) PlayHitCry();
}

void LandBoss::Defeat() {
  state = BossState::defeat;
  AddAnimation(yell, false);
  AddAnimation(run, true);
  PlayOnSelf(profile.clips.defeatVoice);
  SetMeshSortingOrder(7);
  engine::SkeletonAnimation* s = skeleton.get();
  // The yell is queued behind the hit animation, so the roar waits for that animation's length;
  // without a rig the delay is zero.
  PlayOnSelfLater(s ? s->Duration(hit) : 0, profile.clips.defeatRoar);
}

void LandBoss::StartCounter() {
  // From here on StrideSpeed accepts run, at rushSpeed.
  if (profile.counter.enrages) enraged = true;
  state = BossState::counter;
  Face(true);
  Queue(profile.counter.steps);
  PlayHitCry();
  PlayOnSelfLater(profile.counter.roarDelay, profile.clips.counterRoar);
}

void LandBoss::UpdateCounter() {
  const std::string& now = CurrentAnimation();
  // The first phase whose animation is playing decides this frame and the rest are passed over.
  // Nameless phases are skipped, as they would match an empty current animation.
  for (const LandBossCounterPhase& phase : profile.counterPhases) {
    const std::string& name = this->*phase.animation;
    if (name.empty() || name != now) continue;
    SetBodyCollider(phase.collider);
    // Retreat is a speed along x: a value of 3 moves the boss 0.06 in a frame of 0.02 seconds, and
    // a negative one moves it the other way.
    if (phase.retreat != 0) transform().Translate({phase.retreat * engine::Time::delta, 0, 0});
    if (phase.clearBullets)
      if (LevelHub* g = Hub()) g->DestroySpawned();
    switch (phase.end) {
      case LandBossCounterPhase::End::stays: break;
      case LandBossCounterPhase::End::rush: state = BossState::rush; break;
      case LandBossCounterPhase::End::afterFall:
        stateTime += engine::Time::delta;
        if (stateTime >= fallTime) {
          stateTime = 0;
          state = BossState::rush;
          AddAnimation(Gait(), true);
        }
        break;
    }
    return;
  }
}

// Arming only moves the boss off the Enemy layer; the leap itself waits until Tick finds a bullet
// near, and DodgeRoutine puts the layer back.
void LandBoss::ArmDodge() {
  dodging = true;
  SwapLayer(gameObject(), "Enemy", "NotEnemy");
}

bool LandBoss::BulletNear() const {
  engine::Vec3 at = transform().position();
  unsigned bullets = engine::Layers::Mask(engine::Layers::NameToLayer("Bullet"));
  // The circle is raised by its own radius so that it rests on the boss's origin: at height 1 with
  // rayRadius 2 it reaches from 1 to 5.
  return bullets && engine::Physics2D::OverlapCircle({at.x, at.y + rayRadius}, rayRadius, bullets) != nullptr;
}

engine::Routine LandBoss::DodgeRoutine() {
  // Cleared before the first wait, so Tick cannot start a second dodge while this one runs; the
  // layer stays NotEnemy until the last wait is over.
  dodging = false;
  state = BossState::counter;
  Face(true);
  SetAnimation(this->*profile.dodge.leap, false);
  AddAnimation(yell, false);
  AddAnimation(walk, true);
  co_await engine::Seconds{profile.dodge.roarAfter};
  PlayOnSelf(profile.clips.counterRoar);
  co_await engine::Seconds{profile.dodge.hittableAfter};
  SwapLayer(gameObject(), "NotEnemy", "Enemy");
}

void LandBoss::UpdateRush() {
  const float speed = StrideSpeed();
  if (speed < 0) return;
  SetBodyCollider(true);
  Face(true);
  transform().Translate({-speed * engine::Time::delta, 0, 0});
  // With no supporter of its own kind the boss goes for the vehicle every time.
  SupporterController* other = supporter.get();
  const bool atPlayer = targetPlayer || !other;
  const float x = transform().position().x;
  const LandBossTiming& t = profile.timing;
  if (atPlayer) {
    engine::GameObject* v = Vehicle();
    // The reach grows with the stride, so a faster boss strikes from further off: distance 3,
    // speed 5 and slack 0.2 give 4.
    const float reach = attackPlayerDistance + speed * t.atVehicle.slack;
    if (v && std::fabs(x - v->transform().position().x) <= reach) StartRoutine(AttackRoutine(true));
  } else if (std::fabs(x - other->transform().position().x) <= SupporterDistance() + speed * t.atSupporter.slack) {
    StartRoutine(AttackRoutine(false));
  }
}

engine::Routine LandBoss::AttackRoutine(bool atPlayer) {
  SetBodyCollider(false);
  // The state leaves rush before the first wait; set later, the frames of the approach could start
  // further attacks.
  state = BossState::attack;
  const LandBossApproach& approach = atPlayer ? profile.timing.atVehicle : profile.timing.atSupporter;
  if (atPlayer) {
    if (engine::GameObject* v = Vehicle())
      engine::tweens::MoveX(&gameObject(), v->transform().position().x + attackPlayerDistance, approach.close);
  } else if (SupporterController* s = supporter.get()) {
    engine::tweens::MoveX(&gameObject(), s->transform().position().x + SupporterDistance(), approach.close)
        .SetEase(engine::Ease::Linear);
    if (approach.hop > 0) s->Hop(approach.hop);
  }
  co_await engine::Seconds{approach.wait};
  SetAnimation(crash, false);
  PlayShared(profile.clips.strikeVoice);
  co_await engine::Seconds{approach.windup};
  // The supporter is looked up again because it may have gone during the waits; the blow then
  // falls on the vehicle.
  SupporterController* other = supporter.get();
  const bool vehicleStruck = atPlayer || !other;
  if (vehicleStruck) StrikeVehicle();
  else StrikeSupporter(other);
  state = BossState::goback;
  // The count stops at 2. It rises right after StrikeVehicle starts its 0.6 second push, so the
  // push's callback already sees the new value.
  if (vehicleStruck && strikeCount <= 1) strikeCount += 1;
  targetPlayer = !targetPlayer;
}

void LandBoss::StrikeVehicle() {
  if (LevelHub* g = Hub()) g->OnBossAttack(true);
  PlayOnSelf(profile.clips.strikeCar);
  engine::GameObject* v = Vehicle();
  if (!v) {
    AddAnimation(Gait(), true);
    return;
  }
  engine::Handle<LandBoss> self(this);
  engine::Handle<engine::GameObject> vehicle(v);
  engine::tweens::MoveX(v, v->transform().position().x - repel, 0.6f).OnComplete([self, vehicle] {
    LandBoss* boss = self.get();
    if (!boss) return;
    engine::GameObject* car = vehicle.get();
    // After the first strike the count is 1 and the car stays where it was pushed; from the second
    // on it is 2 and the car is moved to playerBoundary.
    if (car && boss->strikeCount > 1)
      engine::tweens::Move(car, {static_cast<float>(boss->playerBoundary), car->transform().position().y, 0}, 1);
    if (SupporterController* s = boss->supporter.get()) s->Act();
    boss->AddAnimation(boss->Gait(), true);
  });
}

void LandBoss::StrikeSupporter(SupporterController* target) {
  PlayOnSelf(profile.clips.strikeDino);
  // Once the vehicle has been struck twice, the supporter is still knocked but no longer pushed
  // back.
  target->KnockBack(strikeCount > 1 ? 0 : repel);
  AddAnimation(Gait(), true);
}

void LandBoss::UpdateGoBack() {
  const float speed = StrideSpeed();
  if (speed < 0) return;
  SetBodyCollider(true);
  Face(false);
  transform().Translate({speed * engine::Time::delta, 0, 0});
  engine::Vec3 at = transform().position();
  // Being within 0.2 or having passed the place both count as arrived. With battlePos at x 10 on
  // the same height, 9.9 and 10.3 end the way back and 9.5 does not, so a long frame cannot carry
  // it past for good.
  if (engine::Vec3::Distance(at, battlePos) > 0.2f && at.x < battlePos.x) return;
  state = BossState::move;
  SetBodyCollider(false);
  attackTimer = 0;
  PlayOnSelf(profile.clips.backRoar);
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
  // It keeps running until it has passed the car; with no vehicle it runs off as soon as run
  // plays.
  if (v && transform().position().x >= v->transform().position().x) return;
  RunOff();
}

void LandBoss::RunOff() {
  inBattle = false;
  if (SupporterController* s = supporter.get()) s->OnEndBattle();
  if (LevelHub* g = Hub()) g->SetStage(LevelStage::EndBattle);
  engine::Handle<engine::GameObject> self(&gameObject());
  // Four seconds over four times rushSpeed keeps the pace of the run: at 8 it covers 32 before it
  // is switched off.
  engine::tweens::MoveX(&gameObject(), transform().position().x - rushSpeed * 4, 4)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (engine::GameObject* boss = self.get()) boss->SetActive(false);
      });
}

void LandBoss::Tick(float dt) {
  BossController::Tick(dt);
  const std::string& now = CurrentAnimation();
  // An armed boss leaps only while charging or going back, and not in the middle of a hit, idle,
  // strike or retreat animation.
  if (dodging && (state == BossState::goback || state == BossState::rush) && now != hit && now != idle &&
      now != crash && now != retreat && BulletNear())
    StartRoutine(DodgeRoutine());
  // Set anew each tick, so the slower playback ends as soon as another animation takes over from
  // walk or run.
  SetTimeScale(slowed && (now == walk || now == run) ? 0.8f : 1.0f);
}

void LandBoss::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.name == "down" || e.name == "jump") PlayFootstep();
}

void LandBoss::PlayFootstep() {
  const LandBossClips& clips = profile.clips;
  // Sand steps need both the sand flag and a non-empty list; otherwise the ordinary ones sound.
  const auto& steps = sandGround && !clips.sandFootsteps.empty() ? clips.sandFootsteps : clips.footsteps;
  PlayOnSelf(PickOne(steps), inBattle ? 0.5f : 1.0f, inBattle ? 0.9f : 1.0f);
}

void LandBoss::PlayHitCry() { PlayOnSelf(PickOne(profile.clips.hitCries)); }

void LandBoss::PlayOnSelf(const std::string& clip, float volume, float pitch) {
  PlayOn(&gameObject(), clip, volume, pitch);
}

void LandBoss::PlayOnSelfLater(float delay, std::string clip) {
  if (clip.empty()) return;
  MgrTool* tool = App::GetTool();
  if (!tool) return;
  engine::Handle<LandBoss> self(this);
  // The clip is captured by value because the delayed call runs after this function has returned.
  tool->DelayCall(delay, this, [self, clip] {
    if (LandBoss* boss = self.get()) boss->PlayOnSelf(clip);
  });
}

void LandBoss::SetMeshSortingOrder(int order) {
  engine::SkeletonAnimation* s = skeleton.get();
  // The renderer is sought on the rig's object, or on the boss's own when there is no rig.
  engine::GameObject& holder = s ? s->gameObject() : gameObject();
  if (auto* mesh = holder.GetComponent<engine::Renderer>()) mesh->sortingOrder = order;
}

}  // namespace dino
