/*
 * Carries a boss through the level's stages. SetStage raises the flags that Update reads:
 * inPursuit runs PursuitStep, and inBattle runs the step for the current state, then the attack
 * timer, then Tick. Most per-state steps are empty hooks here, so a derived boss supplies the
 * fighting, while this class supplies the chase, path moves and animation helpers. The helpers
 * look up their handles on each call and do nothing when the skeleton or collider is gone.
 */
#include "dinosaurs/boss_controller.hpp"

#include <fmt/format.h>

#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/slow_down_buff.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"

namespace dino {

void BossController::Start() {
  body = GetComponent<engine::Rigidbody2D>();
  bodyCollider = GetComponent<engine::Collider2D>();
  skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (LevelHub* g = Hub()) prey = g->PreyAs<PreyController>();
  // Catching up ends 10 units short of the battle place: with battlePos.x at 100 the limit is 90.
  catchUpLimitX = battlePos.x - 10;
  // The body stays untouchable until EnterPursuit switches its collider on.
  if (auto* c = bodyCollider.get()) c->SetEnabled(false);
}

void BossController::SetStage(LevelStage newStage) {
  stage = newStage;
  LevelHub* g = Hub();
  switch (newStage) {
    case LevelStage::EnterPursuit: {
      // The chase takes over from a path move still under way; left running, the path would hold the
      // boss back while the prey and the vehicle pull away out of the view.
      pathTween.Kill();
      if (auto* c = bodyCollider.get()) c->SetEnabled(true);
      if (g) {
        // Covers just the distance the pursuit speed gives in that time, for example 6 * 2 = 12
        // units, so the boss does not change speed when PursuitStep takes over.
        engine::tweens::Move(&gameObject(), transform().position() + engine::Vec3{g->PursuitSpeed() * g->TransitionTime(), 0, 0},
                             g->TransitionTime())
            .SetEase(engine::Ease::Linear);
      }
      // Records how far the prey is ahead as the chase begins, say 20 - 12 = 8. PursuitStep
      // catches up until the gap is back to this value.
      if (PreyController* p = prey ? prey.get() : (g ? g->PreyAs<PreyController>() : nullptr))
        preyGap = p->transform().position().x - transform().position().x;
      break;
    }
    case LevelStage::Pursuit: inPursuit = true; break;
    case LevelStage::EnterBattle:
      // The chase may have left the animation at 1.2 times its speed.
      SetTimeScale(1);
      inPursuit = false;
      break;
    case LevelStage::Battle: inBattle = true; break;
    default: break;
  }
}

engine::Routine BossController::PerformScriptedAction(BossCallback, BossCallback) { co_await engine::NextFrame{}; }

void BossController::Update() {
  if (inPursuit) PursuitStep();
  if (!inBattle) return;
  switch (state) {
    case BossState::move: UpdateMove(); break;
    case BossState::hit: UpdateHit(); break;
    case BossState::rush: UpdateRush(); break;
    case BossState::counter: UpdateCounter(); break;
    case BossState::defeat: UpdateDefeat(); break;
    case BossState::goback: UpdateGoBack(); break;
    case BossState::none:
    case BossState::attack: break;
  }
  // The state is tested again because the step above may have changed it; a boss that has just
  // left move does not count towards its attack. The timer stays at or above attackTime until
  // OnAttackTimer resets it, so an override that neither resets it nor leaves move is called again
  // every frame.
  if (state == BossState::move) {
    if (attackTimer < attackTime) attackTimer += engine::Time::delta;
    else OnAttackTimer();
  }
  Tick(engine::Time::delta);
}

void BossController::PursuitStep() {
  LevelHub* g = Hub();
  if (!g) return;
  float step = g->PursuitSpeed() * engine::Time::delta;
  if (transform().position().x < catchUpLimitX) {
    // At a pursuit speed of 10 and a frame of 0.02 s the step is 0.2 units, or 0.36 when catching
    // up. Past the limit the catch-up flag has no effect.
    transform().Translate({catchingUp ? step * 1.8f : step, 0, 0});
    SetTimeScale(catchingUp ? 1.2f : 1);
    PreyController* p = prey.get();
    if (p && catchingUp && p->transform().position().x - transform().position().x <= preyGap) {
      catchingUp = false;
      p->Cry(true);
    }
  } else {
    transform().Translate({step, 0, 0});
    SetTimeScale(1);
  }
}

void BossController::OnHit(bool) { engine::Log::Info("Boss受到攻击"); }

void BossController::OnPlayerContact(engine::GameObject*) { engine::Log::Info("冲刺攻击"); }

void BossController::OnAnaesthetised() { SlowDownBuff::Apply(&gameObject()); }

void BossController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Player")) OnPlayerContact(collision.gameObject);
}

void BossController::MoveAlongPath(float duration, bool faceLeft, const std::string& endAnimation) {
  const int count = static_cast<int>(paths.size());
  if (pathIndex < 0 || pathIndex >= count) return;  // every group used: the script's extra call is harmless
  if (pathIndex + 3 > count) {
    engine::Log::Warning(fmt::format("{}: only {} path point(s) left from {}, a move needs three; not moving",
                                     gameObject().name(), count - pathIndex, pathIndex));
    // Marks the paths as used up, so later calls return at the first check and do not log again.
    // With 7 points and an index of 6, one point is left, and the index becomes 7.
    pathIndex = count;
    return;
  }
  // The path starts from where the boss stands, so it does not jump to the first point.
  std::vector<engine::Vec3> points{transform().position()};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* point = paths[static_cast<std::size_t>(pathIndex + i)].get();
    if (point) points.push_back(point->transform().position());
    else engine::Log::Warning(fmt::format("{}: path point {} is gone; skipped", gameObject().name(), pathIndex + i));
  }
  // Moves on by three even when a point was gone, which keeps later moves on their own groups of
  // points.
  pathIndex += 3;
  // Faces right while moving; faceLeft turns the boss only on arrival.
  transform().SetLocalScale({1, 1, 1});
  engine::Handle<BossController> self(this);
  // A copy of its own, since the callback runs long after the caller's string may be gone.
  std::string settle = endAnimation.empty() ? restAnimation : endAnimation;
  // The tween is kept so that EnterPursuit can stop a path still under way.
  pathTween = engine::tweens::Path(&gameObject(), points, duration)
                  .SetEase(engine::Ease::Linear)
                  .SetClock(engine::TweenClock::Fixed)
                  .OnComplete([self, settle, faceLeft] {
                    BossController* boss = self.get();
                    if (!boss) return;
                    if (!settle.empty()) boss->AddAnimation(settle, true, 0, 0);
                    if (faceLeft) boss->transform().SetLocalScale({-1, 1, 1});
                  });
}

void BossController::SetAnimation(const std::string& name, bool loop, int track) {
  if (auto* s = skeleton.get()) s->SetAnimation(track, name, loop);
}

void BossController::AddAnimation(const std::string& name, bool loop, float delay, int track) {
  if (auto* s = skeleton.get()) s->AddAnimation(track, name, loop, delay);
}

void BossController::SetTimeScale(float scale) {
  if (auto* s = skeleton.get()) s->timeScale = scale;
}

const std::string& BossController::CurrentAnimation() const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string kNone;
  auto* s = skeleton.get();
  return s ? s->CurrentAnimationName(0) : kNone;
}

bool BossController::FacingRight() const { return transform().localScale().x > 0; }

void BossController::SetBodyCollider(bool on) {
  if (auto* c = bodyCollider.get()) c->SetEnabled(on);
}

}  // namespace dino
