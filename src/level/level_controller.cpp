#include "level/level_controller.hpp"

#include "core/app.hpp"
#include "core/mgr_prefab.hpp"
#include "core/saved_keys.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/log/log.hpp"
#include "level/finish_ui.hpp"
#include "level/game_controller.hpp"
#include "level/go_ahead.hpp"
#include "level/ui_controller.hpp"

namespace dino {

void LevelController::Awake() {
  if (UIController* overlay = ui.get()) overlay->gameObject().SetActive(true);
  if (FinishUI* screen = finish.get()) screen->gameObject().SetActive(false);
  // Tells the level map to play its intro pan when the child returns to it.
  SavedKeys::RequestMapIntro();
}

void LevelController::PlayOpening() { engine::Log::Info("播放片头"); }
void LevelController::RoleEnter() { engine::Log::Info("角色登场"); }
void LevelController::CreateObstacles() { engine::Log::Info("产生障碍"); }
void LevelController::SetZoneEvents() { engine::Log::Info("设置区域事件"); }

void LevelController::SpawnVehicle(const std::string& templateName) {
  MgrPrefab* prefab = App::GetPrefab();
  if (!prefab) return;
  engine::Handle<LevelController> self(this);
  prefab->Create(startPosition.get(), templateName, engine::Vec3{}, [self](engine::GameObject* vehicle) {
    if (LevelController* level = self.get()) level->OnVehicleSpawned(vehicle);
  });
}

void LevelController::OnVehicleSpawned(engine::GameObject* vehicle) {
  gameController = GameController::Find();
  engine::Handle<LevelController> self(this);
  if (UIController* overlay = ui.get())
    overlay->SetAction([self] {
      if (LevelController* level = self.get()) level->EnterOnStage();
    });
  GameController* game = gameController.get();
  if (game) game->SetStage(LevelStage::Title);
  if (BossController* b = boss.get()) b->SetPlayer(vehicle);
  if (game) game->SetVehicleObject(vehicle);
  SetZoneEvents();
}

void LevelController::EnterOnStage() {
  if (GameController* game = GameController::Find())
    game->SetStage(LevelStage::OnStage);
}

void LevelController::SetStage(LevelStage newStage) {
  stage = newStage;
  if (BossController* b = boss.get()) b->SetStage(newStage);
  if (PreyController* p = prey.get()) p->SetStage(newStage);
  if (SupporterController* s = supporter.get()) s->SetStage(newStage);
  switch (newStage) {
    case LevelStage::Title: PlayOpening(); break;
    case LevelStage::OnStage: RoleEnter(); break;
    case LevelStage::EnterPursuit:
      if (engine::GameObject* env = hideEnv.get()) env->SetActive(false);
      break;
    case LevelStage::EndBattle: StartRoutine(StartFinish()); break;
    case LevelStage::Exploration:
      if (firstExploration) {
        firstExploration = false;
        GameController* game = GameController::Find();
        if (GoAhead* hint = game ? game->GetGoAhead() : nullptr) hint->Show();
      }
      break;
    default: break;
  }
}

void LevelController::OnShotResult(bool hit) {
  if (BossController* b = boss.get()) b->OnHit(hit);
}

engine::Routine LevelController::StartFinish() {
  GameController* game = GameController::Find();
  float transition = game ? game->transitionTime : 4;
  co_await engine::Seconds{transition * 1.5};
  if (FinishUI* screen = finish.get()) screen->Show();
}

}  // namespace dino
