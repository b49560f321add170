/*
 * Subclasses of the game's controllers let a test see in which order a stage change reaches them.
 * Each SetStage override goes through Note, which adds the receiver and the stage to the one list
 * behind Calls, and then runs the real behaviour. Because the entry is written first, a further
 * change set off inside a base call is listed after the one that caused it. The level and the boss
 * also keep records of obstacles and hits.
 */
#pragma once
#include <string>
#include <vector>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "level/game_controller.hpp"
#include "level/level_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace level_test {

/// Every stand-in writes "who:Stage" here, then does what its base does.
inline std::vector<std::string>& Calls() {
  // One list serves the whole process and nothing here empties it, so entries from an earlier test
  // remain until a caller clears them.
  static std::vector<std::string> calls;
  return calls;
}
inline void Note(const char* who, dino::LevelStage s) { Calls().push_back(std::string(who) + ":" + dino::StageName(s)); }

class StandInPlayer : public dino::PlayerController {
public:
  void SetStage(dino::LevelStage s) override {
    Note("player", s);
    PlayerController::SetStage(s);
  }
};

class StandInCamera : public dino::CameraController {
public:
  void SetStage(dino::LevelStage s) override {
    Note("camera", s);
    CameraController::SetStage(s);
  }
};

class StandInLevel : public dino::LevelController {
public:
  // Goes up only after the base has finished creating.
  int obstacles = 0;
  void SetStage(dino::LevelStage s) override {
    Note("level", s);
    LevelController::SetStage(s);
  }
  void CreateObstacles() override {
    LevelController::CreateObstacles();
    ++obstacles;
  }
};

class StandInBoss : public dino::BossController {
public:
  // The outcome of each volley in order of arrival, added after the base has reacted to it.
  std::vector<bool> salvos;
  void SetStage(dino::LevelStage s) override {
    Note("boss", s);
    BossController::SetStage(s);
  }
  void OnHit(bool hit) override {
    BossController::OnHit(hit);
    salvos.push_back(hit);
  }
};

class StandInPrey : public dino::PreyController {
public:
  void SetStage(dino::LevelStage s) override {
    Note("prey", s);
    PreyController::SetStage(s);
  }
};

/// The last receiver: also notes which stage music already plays, to show the music comes after.
class StandInSupporter : public dino::SupporterController {
public:
  void SetStage(dino::LevelStage s) override {
    Note("supporter", s);
    dino::MgrAudio* audio = dino::App::GetAudio();
    // Looks before the base call, so the list shows the music as it stood when the stage arrived.
    for (const char* clip : {"bgm_chase", "bgm_fight"})
      if (audio && audio->FindSource(clip)) Calls().push_back(std::string("  playing:") + clip);
    SupporterController::SetStage(s);
  }
};

}  // namespace level_test
