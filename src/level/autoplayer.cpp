#include "level/autoplayer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "dinosaurs/boss_controller.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "level/game_controller.hpp"

namespace dino {
namespace {
engine::Vec2 ScreenCentre() {
  return {engine::Platform::screenWidth() * 0.5f, engine::Platform::screenHeight() * 0.5f};
}
// Where a world point shows on screen, kept inside the window.
engine::Vec2 OnScreen(engine::Vec3 world) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return ScreenCentre();
  engine::Vec3 s = camera->WorldToScreenPoint(world);
  return {std::clamp(s.x, 8.0f, engine::Platform::screenWidth() - 8.0f),
          std::clamp(s.y, 8.0f, engine::Platform::screenHeight() - 8.0f)};
}
}  // namespace

void Autoplayer::Awake() { Say("autoplay: on"); }

void Autoplayer::Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  transcript_ += line + "\n";
}

void Autoplayer::Release() {
  if (!held_) return;
  if (auto* input = engine::InputSystem::Get()) input->InjectUp(heldAt_);
  held_ = false;
}

void Autoplayer::Hold(engine::Vec2 at) {
  auto* input = engine::InputSystem::Get();
  if (!input) return;
  if (held_) {
    input->InjectMove(at);
  } else {
    input->InjectDown(at);
    pressedAt_ = engine::Time::time;
  }
  held_ = true;
  heldAt_ = at;
}

void Autoplayer::Tap(engine::Vec2 at) {
  Release();
  if (auto* input = engine::InputSystem::Get()) {
    input->InjectDown(at);
    input->InjectUp(at);
  }
}

void Autoplayer::Update() {
  const std::string& scene = engine::SceneManager::Get().active().name();
  if (scene != lastScene_) {
    lastScene_ = scene;
    held_ = false;  // a new scene knows nothing of the old finger
    Say(fmt::format("autoplay: {:.2f} s: scene '{}'", engine::Time::time, scene));
  }
  GameController* game = GameController::Find();
  if (!game) {
    // Menus and finish screens: a tap now and then moves things on.
    if (engine::Time::time >= nextAction_) {
      Tap(ScreenCentre());
      nextAction_ = engine::Time::time + 1.5;
    }
    return;
  }
  LevelStage stage = game->GetStage();
  if (stage != lastStage_) {
    lastStage_ = stage;
    Say(fmt::format("autoplay: {:.2f} s: stage {}", engine::Time::time, StageName(stage)));
  }
  double now = engine::Time::time;
  engine::Vec3 car = game->GetVehiclePosition();
  switch (stage) {
    case LevelStage::None:
    case LevelStage::Title:
    case LevelStage::EndBattle:
      if (now >= nextAction_) {
        Tap(ScreenCentre());  // close the overlay, or leave the finish screen
        nextAction_ = now + 1.0;
      }
      break;
    case LevelStage::Exploration:
      // Drive on: a finger held ahead of the car, a little above the ground.
      Hold(OnScreen(car + engine::Vec3{8, 1, 0}));
      break;
    case LevelStage::Pursuit:
    case LevelStage::Battle: {
      BossController* boss = game->GetBoss();
      engine::Vec2 aim = boss ? OnScreen(boss->transform().position() + engine::Vec3{0, 1.5f, 0}) : ScreenCentre();
      if (held_ && now - pressedAt_ >= 0.35) {
        heldAt_ = aim;
        Release();  // let go: fire
        nextAction_ = now + 0.4;
      } else if (held_ || now >= nextAction_) {
        Hold(aim);  // aim at the boss
      }
      break;
    }
    default:
      Release();  // cut-scenes take no input
      break;
  }
}

}  // namespace dino
