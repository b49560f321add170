/*
 * Waits, asks the level manager for a scene load and logs how the load proceeds. Start runs Hop as
 * a routine, and Hop puts its listeners in place before it requests the load. From then on the
 * watcher compares the active scene's name and the veil's direction with what it saw last frame
 * and logs the differences.
 */
#include "core/scene_hop.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "core/fade_scene.hpp"

namespace dino {

void SceneHop::Start() { StartRoutine(Hop()); }

engine::Routine SceneHop::Hop() {
  co_await engine::Seconds{delay};
  MgrLevel* level = App::GetLevelManager();
  if (!level) co_return;
  // The watcher also stands for the two listeners below: while one exists they are not added
  // again, so a second hop does not log each event twice.
  if (!engine::FindObjectOfType<LoadWatcher>()) {
    engine::GameObject* watcher = engine::GameObject::Create("Load Watcher");
    engine::DontDestroyOnLoad(watcher);
    watcher->AddComponent<LoadWatcher>();
    level->OnLoadStart.Add([](const std::string& n) {
      engine::Log::Info(fmt::format("{:.2f} s: load of '{}' starts", engine::Time::time, n));
    });
    level->OnSceneClear.Add([](const std::string& n) {
      engine::Log::Info(fmt::format("{:.2f} s: per-scene state cleared before '{}'", engine::Time::time, n));
    });
  }
  level->LoadScene(target, 0, mode, true, true);
}

void LoadWatcher::LateUpdate() {
  const std::string& now = engine::SceneManager::Get().active().name();
  if (now != scene_) {
    scene_ = now;
    engine::Log::Info(fmt::format("{:.2f} s: scene '{}' is up", engine::Time::time, now));
  }
  FadeScene* fade = FadeScene::Instance();
  if (fade->direction() != direction_) {
    direction_ = fade->direction();
    engine::Log::Info(fmt::format("{:.2f} s: white veil {}", engine::Time::time, direction_ > 0 ? "fades in" : "lifts"));
  }
}

}  // namespace dino
