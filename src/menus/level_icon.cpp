/*
 * Plays a map dinosaur's idle stir at random intervals and, once it is chosen, runs the timed
 * steps to the driver screen. Select starts a routine that stores the level, punches the icon,
 * waits 0.5 s, roars, waits 2 s and loads the scene. Select does not test Playable itself, so the
 * caller has to.
 */
#include "menus/level_icon.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "core/sound_names.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace dino {

void LevelIcon::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  DrawIdle();
  if (engine::GameObject* lock = lockGo.get()) lock->SetActive(!Playable());
}

bool LevelIcon::Playable() const {
  return !levelName.empty() && engine::SceneManager::Get().SceneExists(levelName);
}

// The whole-number range leaves out its upper end: 10 and 20 give a wait of 10 to 19 seconds.
void LevelIcon::DrawIdle() { nextIdle = engine::Random::Range(idleMin, idleMax); }

void LevelIcon::Update() {
  idleTimer += engine::Time::delta;
  if (idleTimer < static_cast<float>(nextIdle)) return;
  DrawIdle();
  idleTimer = 0;
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    // The long idle plays once, and the looping one queued behind it then takes over again.
    s->SetAnimation(0, idleLong, false);
    s->AddAnimation(0, idleWink, true);
  }
}

void LevelIcon::Select() {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::button_dino);
  StartRoutine(SelectRoutine());
}

engine::Routine LevelIcon::SelectRoutine() {
  SavedKeys::SetLevelId(levelName);
  if (MgrTool* tool = App::GetTool()) tool->PunchButton(&gameObject());
  co_await engine::Seconds{0.5};
  GameHelper::PlayClipOn(&gameObject(), clipName, false, 1);
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, yell, false);
    s->AddAnimation(0, idleWink, true);
  }
  co_await engine::Seconds{2};
  SavedKeys::SetBoatChosen(!carSelect);
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(kNextScene, 0, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
}

}  // namespace dino
