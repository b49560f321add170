#include "core/mgr_level.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "menus/fade_scene.hpp"

namespace dino {

void MgrLevel::Awake() {
  std::string folder = engine::Platform::streamingAssetsDir().generic_string();
  bundlePath = engine::Platform::IsAndroid() ? folder + "/" : "file://" + folder + "/";
}

void MgrLevel::OnEnable() {
  loadedHook_ = engine::SceneManager::Get().sceneLoaded.Add([this](engine::Scene& s) { OnSceneLoaded(s); });
}

void MgrLevel::OnDisable() { engine::SceneManager::Get().sceneLoaded.Remove(loadedHook_); }

bool MgrLevel::LoadScene(const std::string& name, float delay, SceneLoadType mode, bool fadeOut, bool fadeIn) {
  if (isLoading) return false;
  App* app = App::GetInstance();
  bool bundles = app && app->_AssetType == AssetType::Bundle;
  if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > 7) {
    // An unknown mode would start no route and leave the loader locked for good.
    engine::Log::Error("LoadScene: unknown load mode " + std::to_string(static_cast<int>(mode)) + " for '" + name + "'");
    return false;
  }
  isLoading = true;
  sceneName = name;
  OnLoadStart.Raise(name);
  if (bundles) engine::Log::Warning("Scene bundles are not available; loading '" + name + "' from the resources");
  switch (mode) {
    case SceneLoadType::Default:
    case SceneLoadType::StreamAsync: StartRoutine(DefaultRoute(name, delay)); break;
    case SceneLoadType::FadeAsync:
    case SceneLoadType::StreamFadeAsync: StartRoutine(FadeRoute(name, delay)); break;
    case SceneLoadType::LoadingFadeAsync: StartRoutine(LoadingRoute(name, delay, fadeOut, fadeIn)); break;
    case SceneLoadType::LoadingStreamFadeAsync:
    case SceneLoadType::LoadingCacheStreamFadeAsync: StartRoutine(LoadingRoute(name, delay, true, true)); break;
    case SceneLoadType::LoadingCacheStreamFadeInAsync: StartRoutine(LoadingRoute(name, delay, true, false)); break;
  }
  return true;
}

engine::Routine MgrLevel::FadeOutAndWait() {
  FadeScene::FadeOut();
  co_await engine::Seconds{0.3};
}

engine::Routine MgrLevel::Load(std::string name) {
  auto op = engine::SceneManager::Get().LoadSceneAsync(name);
  co_await op;
  if (op->failed) FinishRoute();  // the engine logged why; the loader must not stay locked
}

engine::Routine MgrLevel::DefaultRoute(std::string name, float delay) {
  co_await engine::Seconds{delay};
  ClearBeforeLoad();
  engine::SceneManager::Get().LoadScene(name);
}

engine::Routine MgrLevel::FadeRoute(std::string name, float delay) {
  co_await engine::Seconds{delay};
  co_await FadeOutAndWait();
  ClearBeforeLoad();
  co_await Load(name);
  FadeScene::FadeIn();
}

engine::Routine MgrLevel::LoadingRoute(std::string name, float delay, bool fadeOut, bool fadeIn) {
  co_await engine::Seconds{delay};
  if (fadeOut) co_await FadeOutAndWait();
  ClearBeforeLoad();
  co_await Load("Loading");
  FadeScene::FadeIn();
  co_await engine::Seconds{1};
  co_await FadeOutAndWait();
  engine::Log::Info(name);
  co_await Load(name);
  if (fadeIn) FadeScene::FadeIn();
  engine::Resources::UnloadUnused();
}

void MgrLevel::ClearBeforeLoad() {
  if (MgrTool* tool = App::GetTool()) tool->Clear();
  if (!sceneName.empty()) OnSceneClear.Raise(sceneName);
  engine::Resources::UnloadUnused();
}

void MgrLevel::FinishRoute() { isLoading = false; }

void MgrLevel::OnSceneLoaded(engine::Scene& scene) {
  // Only the load that was asked for releases the loader: the pass through "Loading" must not let a
  // second load start while the first route still runs.
  if (scene.name() == sceneName) {
    if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.3f, this, [this] { EndLoading(); });
  }
  engine::Resources::UnloadUnused();
  if (MgrTool* tool = App::GetTool()) tool->EnableGestures(true);
}

}  // namespace dino
