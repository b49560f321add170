#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "dinosaurs/bahariasaurus.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/small_triceratops.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"
#include "level/game_controller.hpp"
#include "level/level_controller.hpp"
#include "support/engine_fixture.hpp"

namespace dino_test {

/// The level flow's test scene with a level's boss, prey and supporter (Cast names their classes and
/// templates) in place of its stand-ins, played headless up to the vehicle's spawn (stage Title).
template <class Cast> class LevelCastTest : public testing_support::EngineTest {
protected:
  void Open(bool withSupporter = true) {
    // The scene's vehicle is kinematic: tweens and the boss's pushes move it as they say.
    eng().scenes().LoadScene("test_level");
    Frames(1);
    engine::Log::SetEnabled(true);
    game = dino::GameController::Find();
    ASSERT_NE(game, nullptr);
    level = game->GetLevel();
    boss = Swap<typename Cast::Boss>(level->boss, Cast::kBoss);
    prey = Swap<typename Cast::Prey>(level->prey, Cast::kPrey);
    boss->battlePos = stand_in_battle_pos;
    boss->paths = stand_in_paths;
    prey->pursuitPos = stand_in_pursuit;
    prey->hidePos = stand_in_hide;
    // Without, the stand-in stays: a supporter of another class than the boss fights beside.
    if (withSupporter) supporter = Swap<typename Cast::Supporter>(level->supporter, Cast::kSupporter);
    Frames(10);  // the vehicle spawns and the stage becomes Title
    ASSERT_NE(Vehicle(), nullptr);
    ASSERT_EQ(game->GetStage(), dino::LevelStage::Title);
  }

  /// The stand-in's place and settings are kept; the level points at the new creature.
  template <class T, class Base> T* Swap(engine::Handle<Base>& slot, const std::string& templateName) {
    Base* old = slot.get();
    EXPECT_NE(old, nullptr);
    if constexpr (std::is_same_v<Base, dino::BossController>) {
      stand_in_battle_pos = old->battlePos;
      stand_in_paths = old->paths;
    } else if constexpr (std::is_same_v<Base, dino::PreyController>) {
      stand_in_pursuit = old->pursuitPos;
      stand_in_hide = old->hidePos;
    }
    engine::GameObject* made = engine::Instantiate(templateName, old->transform().position());
    EXPECT_NE(made, nullptr) << templateName;
    T* creature = made ? made->GetComponent<T>() : nullptr;
    engine::Destroy(&old->gameObject());
    slot = creature;
    return creature;
  }

  /// The boss at its battle place, walking at its targets, with car and supporter far out of reach.
  void StartBattle() {
    Frames(1);  // the creatures' Start
    boss->transform().SetPosition(boss->battlePos);
    Vehicle()->transform().SetPosition({-300, 1, 0});
    if (supporter) supporter->transform().SetPosition({-300, 1, 0});
    boss->SetStage(dino::LevelStage::Battle);
    Frames(1);
  }

  /// One volley of a land boss's battle: the state it meets, hit or missed, and what follows.
  struct Volley {
    dino::BossState before;
    bool struck;
    dino::BossState after;
    int health, hitCount;
    bool enraged = false;
  };
  /// Meets the boss, facing its targets, with each volley in turn: its state, health, hit count and
  /// rage one frame later.
  void ExpectVolleys(std::initializer_list<Volley> volleys) {
    int step = 0;
    for (const Volley& v : volleys) {
      SCOPED_TRACE(step++);
      boss->state = v.before;
      boss->Face(true);
      boss->OnHit(v.struck);
      Frames(1);
      EXPECT_EQ(boss->GetState(), v.after);
      EXPECT_EQ(boss->healthPoint, v.health);
      EXPECT_EQ(boss->hitCount, v.hitCount);
      EXPECT_EQ(boss->enraged, v.enraged);
    }
  }

  engine::GameObject* Vehicle() const { return game->vehicleObject.get(); }
  float VehicleX() const { return Vehicle()->transform().position().x; }
  /// Strikes reported to the hub: each one makes the level create its obstacles, which it logs.
  int Strikes() const {
    int n = 0;
    for (const auto& line : log_->lines()) n += line.find("产生障碍") != std::string::npos;
    return n;
  }
  /// A player bullet overlapping the boss's watch circle for a moment.
  void BulletNearBoss() {
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    bullet->SetLayer(engine::Layers::NameToLayer("Bullet"));
    bullet->transform().SetPosition(boss->transform().position() + engine::Vec3{0, 3, 0});
    bullet->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    bullet->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
    engine::Destroy(bullet, 0.2f);
  }

  dino::GameController* game = nullptr;
  dino::LevelController* level = nullptr;
  typename Cast::Boss* boss = nullptr;
  typename Cast::Prey* prey = nullptr;
  typename Cast::Supporter* supporter = nullptr;
  engine::Vec3 stand_in_battle_pos{}, stand_in_pursuit{}, stand_in_hide{};
  std::vector<engine::Handle<engine::GameObject>> stand_in_paths;
};

struct FirstLevelCast {
  using Boss = dino::Bahariasaurus;
  using Prey = dino::SmallTriceratops;
  using Supporter = dino::BigTriceratops;
  static constexpr const char* kBoss = "Dinosaurs/Bahariasaurus";
  static constexpr const char* kPrey = "Dinosaurs/SmallTriceratops";
  static constexpr const char* kSupporter = "Dinosaurs/BigTriceratops";
};
using FirstLevelTest = LevelCastTest<FirstLevelCast>;

}  // namespace dino_test
