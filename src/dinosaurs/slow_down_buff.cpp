/*
 * Slows a boss for a limited time and then puts its speeds back. Apply finds the boss and either
 * renews its buff or adds one; Awake saves and scales the speeds, Update counts the time, and
 * Restore undoes the change on expiry or destruction.
 */
#include "dinosaurs/slow_down_buff.hpp"

#include "dinosaurs/boss_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace dino {

namespace {
constexpr float kSlowFactor = 0.6f;
}

SlowDownBuff* SlowDownBuff::Apply(engine::GameObject* struck) {
  BossController* target = struck ? struck->GetComponentInParent<BossController>() : nullptr;
  if (!target) {
    engine::Log::Warning("The anaesthetic struck no boss; nothing slowed");
    return nullptr;
  }
  // Adding a second buff would save speeds that are already slowed; a restart keeps the original
  // ones.
  if (auto* existing = target->GetComponent<SlowDownBuff>()) {
    existing->Restart();
    return existing;
  }
  return target->gameObject().AddComponent<SlowDownBuff>();
}

void SlowDownBuff::Awake() {
  elapsed = 0;
  BossController* b = GetComponentInParent<BossController>();
  boss = b;
  if (!b) return;
  // Added straight to a part while a dose already acts: that dose is renewed instead of stacking.
  for (SlowDownBuff* other : b->GetComponentsInChildren<SlowDownBuff>(true)) {
    if (other == this || !other->active_) continue;
    other->Restart();
    engine::Destroy(this);
    return;
  }
  // The speeds are saved before scaling: 5 is stored, 3 is used, and 5 comes back.
  savedMoveSpeed = b->moveSpeed;
  savedRushSpeed = b->rushSpeed;
  b->moveSpeed *= kSlowFactor;
  b->rushSpeed *= kSlowFactor;
  b->SetSlowed(true);
  active_ = true;
}

void SlowDownBuff::Update() {
  elapsed += engine::Time::delta;
  if (elapsed < duration) return;
  Restore();
  engine::Destroy(this);
}

void SlowDownBuff::OnDestroy() { Restore(); }

// Update and OnDestroy both end up here, and active_ lets only the first call act. A buff that
// gave way in Awake never became active, so its destruction leaves the running dose alone.
void SlowDownBuff::Restore() {
  if (!active_) return;
  active_ = false;
  if (BossController* b = boss.get()) {
    b->moveSpeed = savedMoveSpeed;
    b->rushSpeed = savedRushSpeed;
    b->SetSlowed(false);
  }
}

}  // namespace dino
