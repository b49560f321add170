#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/level_hub.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// How a shot flies: along its own right axis, or on the arc through its start and its target.
enum class BallisticType : std::int32_t { straight = 0, parabola = 1 };
/// The shot's element, which picks its impact sounds.
enum class BulletType : std::int32_t { water = 0, ele = 1, holy = 2, mis = 3, wind = 4, fire = 5 };

/// A shot of the player's vehicle. It flies by itself, may home in on the boss, and ends on the first
/// collider of the layers "Enemy" or "Obstacle", at its lifetime or when it leaves the view; every end
/// is reported to the game controller exactly once, which counts the salvo and gives the next fire.
class Bullet : public engine::Component {
public:
  bool isHuge = false;
  bool isGuide = false;
  bool isAnaesthesia = false;
  float speed = 10;
  float liftTime = 3;
  float TargetX = 0;
  float TargetY = 0;
  BallisticType ballistic = BallisticType::straight;
  BulletType type = BulletType::water;
  engine::TemplateRef baozha;
  bool hit = true;
  bool homingSoundPlayed = false;
  float age = 0;
  float startX = 0;
  float startY = 0;
  LevelStage stage = LevelStage::None;
  /// The level boss's object, homed in on by a guided shot.
  engine::Handle<engine::GameObject> boss;
  /// Impact and obstacle sounds of each element, in BulletType order: impact list of type k at 2k.
  std::vector<std::vector<std::string>> clips;

  static void Describe(engine::Fields<Bullet>& f) {
    f.Add("speed", &Bullet::speed).Add("liftTime", &Bullet::liftTime).Add("ballistic", &Bullet::ballistic);
    f.Add("type", &Bullet::type).Add("baozha", &Bullet::baozha);
  }

  Bullet();
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnBecameInvisible() override;
  void OnDestroy() override;

  void FlyStraight(float dt);
  void FlyParabola(float dt);
  void PlayImpactSound();

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }

private:
  /// Reports the end once, leaves the explosion and the impact sound, and destroys the shot.
  void End(bool reportHit);
  void LeaveEffects();
  /// Turns the right axis toward the boss by factor; false when there is no boss to turn to.
  bool TurnToBoss(float factor);
  void StartHomingSound();
  bool ended_ = false;
};

}  // namespace dino

template <> struct engine::EnumNames<dino::BallisticType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"straight", "parabola"};
};
template <> struct engine::EnumNames<dino::BulletType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"water", "ele", "holy", "mis", "wind", "fire"};
};
