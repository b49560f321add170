#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "level/bgm_group.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "level/finish_ui.hpp"
#include "core/level_stage.hpp"
#include "level/ui_controller.hpp"
#include "level/zone_controller.hpp"

namespace dino {

class GameController;

/// Base of the level scripts. It holds the level's scene references, spawns the player's vehicle,
/// passes each stage on to boss, prey and supporter, and turns some stages into the four hooks a
/// level script overrides (each override calls the base first).
class LevelController : public engine::Component {
public:
  bool land = true;
  engine::Handle<UIController> ui;
  engine::Handle<FinishUI> finish;
  engine::Handle<BossController> boss;
  engine::Handle<PreyController> prey;
  engine::Handle<ZoneController> zone;
  engine::Handle<SupporterController> supporter;
  engine::Handle<engine::GameObject> startPosition;
  engine::Handle<engine::GameObject> battlePos;
  engine::Handle<engine::GameObject> hideEnv;
  engine::Handle<BgmGroup> bgmGroup;
  float waterHeight = 9;
  float inOutTime = 4;
  int startTime = 5;
  LevelStage stage = LevelStage::None;
  engine::Handle<GameController> gameController;
  bool firstExploration = true;
  std::string monitorClip;

  template <class T> static void DescribeLevel(engine::Fields<T>& f) {
    f.Add("land", &T::land).Add("ui", &T::ui).Add("finish", &T::finish).Add("boss", &T::boss);
    f.Add("prey", &T::prey).Add("zone", &T::zone).Add("supporter", &T::supporter);
    f.Add("startPosition", &T::startPosition).Add("battlePos", &T::battlePos).Add("hideEnv", &T::hideEnv);
    f.Add("bgmGroup", &T::bgmGroup).Add("waterHeight", &T::waterHeight).Add("inOutTime", &T::inOutTime);
    f.Add("startTime", &T::startTime);
  }
  static void Describe(engine::Fields<LevelController>& f) { DescribeLevel(f); }

  void Awake() override;

  // The hooks, in slot order.
  virtual void PlayOpening();
  virtual void RoleEnter();
  virtual void CreateObstacles();
  virtual void SetZoneEvents();

  /// Third of the stage's receivers; passes it to boss, prey and supporter, then runs the hooks.
  virtual void SetStage(LevelStage newStage);
  void SpawnVehicle(const std::string& templateName);
  void OnVehicleSpawned(engine::GameObject* vehicle);
  void EnterOnStage();
  void OnShotResult(bool hit);
  const std::string& GetMusicName() const { return monitorClip; }
  /// Shows the finish screen transitionTime × 1.5 seconds after it starts.
  engine::Routine StartFinish();
};

}  // namespace dino
