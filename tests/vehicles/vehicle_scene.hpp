#pragma once
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/settings_store.hpp"
#include "level/game_controller.hpp"
#include "support/engine_fixture.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace vehicles_test {

/// A small level scene (a flat run and a 20° slope on land, open water at sea) with the real hub,
/// player control and camera; the chosen vehicle spawns as in a level and is driven by touches.
class VehicleScene : public testing_support::EngineTest {
protected:
  void Open(const char* scene) {
    eng().scenes().LoadScene(scene);
    Frames(1);
    engine::Log::SetEnabled(true);
    game = dino::GameController::Find();
    ASSERT_NE(game, nullptr);
    Frames(10);  // the spawn comes 0.1 s in
    ASSERT_NE(game->vehicleObject.get(), nullptr);
    game->SetStage(dino::LevelStage::OnStage);
    player = game->GetPlayer();
    vehicle = player->GetVehicle();
    ASSERT_NE(vehicle, nullptr);
    body = vehicle->GetBody();
    Frames(30);  // settle on the wheels
  }
  void Explore() { game->SetStage(dino::LevelStage::Exploration); }
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Down(engine::Vec3 world) {
    last_ = ScreenOf(world);
    engine::InputSystem::Get()->InjectDown(last_);
    Frames(1);
  }
  void Move(engine::Vec3 world) {
    last_ = ScreenOf(world);
    engine::InputSystem::Get()->InjectMove(last_);
    Frames(1);
  }
  void Up() {
    engine::InputSystem::Get()->InjectUp(last_);
    Frames(1);
  }
  void Tap(engine::Vec3 world) {
    Down(world);
    Up();
  }
  engine::Vec3 Position() const { return vehicle->transform().position(); }
  /// Runs seconds of frames and returns the highest body speed seen.
  float Run(float seconds) {
    float top = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      top = std::max(top, body->speed());
    }
    return top;
  }

  /// Aims (as a held finger does every frame) before the battle begins and again once it has:
  /// EnterBattle switches the dots off, and the next aim must light them all again.
  void ExpectAimDotsBackInBattle(engine::Vec3 offset) {
    vehicle->AimAt(Position() + offset);
    Frames(40);
    game->SetStage(dino::LevelStage::EnterBattle);
    Frames(5);
    for (auto& dot : vehicle->aims) EXPECT_FALSE(dot->activeSelf());
    game->SetStage(dino::LevelStage::Battle);
    for (int i = 0; i < 40; ++i) {
      vehicle->AimAt(Position() + offset);
      Frames(1);
    }
    for (std::size_t i = 0; i < vehicle->aims.size(); ++i) {
      EXPECT_TRUE(vehicle->aims[i]->activeSelf()) << "dot " << i;
      EXPECT_NEAR(vehicle->aimDots[i]->color.a, 1, 1e-3) << "dot " << i;
    }
  }

  dino::GameController* game = nullptr;
  dino::PlayerController* player = nullptr;
  dino::Vehicle* vehicle = nullptr;
  engine::Rigidbody2D* body = nullptr;

private:
  engine::Vec2 last_;
};

}  // namespace vehicles_test
