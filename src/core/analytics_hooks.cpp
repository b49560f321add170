/*
 * Builds scene visit names, keeping the latest in lastEvent_ before passing it on.
 */
#include "core/analytics_hooks.hpp"

#include "engine/object/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace dino {
namespace {
std::string ActiveSceneName() {
  return engine::SceneManager::Get().active().name();
}
}  // namespace

void FireBaseLog::OnEnable() {
  lastEvent_ = "Enter_" + ActiveSceneName();
  FireBaseAnalytic::LogEvent(lastEvent_);
}

// Uses the scene active at this moment, which can differ from the one OnEnable named.
void FireBaseLog::OnDestroy() {
  lastEvent_ = "Exit_" + ActiveSceneName();
  FireBaseAnalytic::LogEvent(lastEvent_);
}

}  // namespace dino
