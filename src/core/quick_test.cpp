/*
 * Runs a test control's Event when code has set one, and otherwise loads NextLevel in the chosen
 * mode; without an App, or with the Release export model, it does neither.
 */
#include "core/quick_test.hpp"

#include "core/app.hpp"
#include "engine/log/log.hpp"

namespace dino {

void QuickTest::Run() {
  App* app = App::GetInstance();
  if (!app || app->_ExportModel == ExportModel::Release) return;
  if (Event) {
    Event();
    engine::Log::Info("quick test : event");
    return;
  }
  engine::Log::Info("quick test:  next level : " + NextLevel + "   loadType: " +
                    engine::EnumNames<SceneLoadType>::names[static_cast<int>(loadType)]);
  if (MgrLevel* level = App::GetLevelManager()) level->LoadScene(NextLevel, 0, loadType, true, true);
}

}  // namespace dino
