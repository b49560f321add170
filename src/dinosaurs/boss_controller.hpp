#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/tween.hpp"
#include "vehicles/shot_target.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace dino {

class PreyController;

/// The boss's state in battle.
enum class BossState : std::int32_t { none = 0, move, hit, rush, counter, defeat, goback, attack };

/// A parameterless callback handed to a scripted action.
using BossCallback = std::function<void()>;

/// Base of the bosses: follows the level's stages, chases the prey in the pursuit and runs the battle
/// state machine whose per-state steps each boss overrides (virtual operations in slot order).
class BossController : public engine::Component, public ShotTarget {
public:
  bool autoShake = false;
  float moveSpeed = 5;
  float rushSpeed = 10;
  int healthPoint = 7;
  float power = 200;
  float attackTime = 5;
  engine::Vec3 battlePos{};
  std::vector<engine::Handle<engine::GameObject>> paths;

  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  engine::Handle<engine::Collider2D> bodyCollider;
  engine::Handle<engine::GameObject> player;
  engine::Handle<PreyController> prey;
  engine::Vec3 rushOrigin{};
  BossState state = BossState::none;
  LevelStage stage = LevelStage::None;
  bool inPursuit = false;
  bool inBattle = false;
  bool targetPlayer = false;
  float attackTimer = 0;
  float preyGap = 0;
  int pathIndex = 0;
  std::string restAnimation;
  int hitCount = 0;
  float stateTime = 0;
  float catchUpLimitX = 0;
  bool slowed = false;
  engine::Tween pathTween;
  bool catchingUp = false;

  template <class T> static void DescribeBoss(engine::Fields<T>& f) {
    f.Add("autoShake", &T::autoShake).Add("moveSpeed", &T::moveSpeed).Add("rushSpeed", &T::rushSpeed);
    f.Add("healthPoint", &T::healthPoint).Add("power", &T::power).Add("attackTime", &T::attackTime);
    f.Add("battlePos", &T::battlePos).Add("paths", &T::paths);
  }
  static void Describe(engine::Fields<BossController>& f) { DescribeBoss(f); }

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // The virtual operations, in slot order.
  virtual void SetStage(LevelStage newStage);
  /// A routine for the level script to start; the base waits one frame and calls neither callback.
  virtual engine::Routine PerformScriptedAction(BossCallback before, BossCallback after);
  virtual void PursuitStep();
  virtual void UpdateMove() {}
  virtual void UpdateHit() {}
  virtual void UpdateRush() {}
  virtual void UpdateCounter() {}
  virtual void UpdateDefeat() {}
  virtual void UpdateGoBack() {}
  virtual void Tick(float /*dt*/) {}
  virtual void OnAttackTimer() { attackTimer = 0; }
  /// The outcome of one salvo of the player's bullets.
  virtual void OnHit(bool hit);
  virtual void OnPlayerContact(engine::GameObject* vehicle);
  /// The anaesthetic's slow-down (SlowDownBuff).
  void OnAnaesthetised() override;
  /// Moves along the next three points of paths; nothing once they are used up, and a log line
  /// (and no move) when fewer than three are left.
  virtual void MoveAlongPath(float duration, bool faceLeft, const std::string& endAnimation);

  BossState GetState() const { return state; }
  void SetAnimation(const std::string& name, bool loop, int track = 0);
  void AddAnimation(const std::string& name, bool loop, float delay = 0, int track = 0);
  void SetPlayer(engine::GameObject* vehicle) { player = vehicle; }
  void SetSlowed(bool on) { slowed = on; }
  engine::Tween GetPathTween() const { return pathTween; }

  /// The name playing on track 0, "" when none.
  const std::string& CurrentAnimation() const;
  /// Scale (-1, 1, 1) faces left, towards the vehicle in battle; (1, 1, 1) right.
  void Face(bool left) { transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1}); }
  bool FacingRight() const;

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }
  void SetTimeScale(float scale);
  void SetBodyCollider(bool on);
};

}  // namespace dino

template <> struct engine::EnumNames<dino::BossState> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"none", "move", "hit", "rush", "counter", "defeat", "goback", "attack"};
};
