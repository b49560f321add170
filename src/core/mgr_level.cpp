/*
 * Changes scenes through coroutine routes behind one lock. LoadScene sets isLoading, notes the
 * target in sceneName and starts a route, which waits, fades, clears the old scene's state and
 * asks the engine for the new one. Bundle routes first read the scene's bundle into streamed_ and
 * hand it on as the content source. OnSceneLoaded begins the lock's release once the target is in;
 * a failure goes through GoBack, which drops the lock before it tries a fallback scene.
 */
#include "core/mgr_level.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_bundle.hpp"
#include "core/mgr_tool.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween.hpp"
#include "core/fade_scene.hpp"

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
  // Lock and target are set before the event is raised: a listener that calls LoadScene from there
  // is refused.
  isLoading = true;
  sceneName = name;
  OnLoadStart.Raise(name);
  if (bundles) {
    switch (mode) {
      case SceneLoadType::Default: StartRoutine(DefaultRoute(name, delay)); break;
      case SceneLoadType::FadeAsync: StartRoutine(FadeRoute(name, delay)); break;
      case SceneLoadType::StreamAsync: StartRoutine(StreamRoute(name, delay, false)); break;
      case SceneLoadType::StreamFadeAsync: StartRoutine(StreamRoute(name, delay, true)); break;
      case SceneLoadType::LoadingFadeAsync: StartRoutine(LoadingRoute(name, delay, fadeOut, fadeIn)); break;
      case SceneLoadType::LoadingStreamFadeAsync: StartRoutine(LoadingStreamRoute(name, delay)); break;
      case SceneLoadType::LoadingCacheStreamFadeAsync: StartRoutine(CachedRoute(name, delay, true)); break;
      case SceneLoadType::LoadingCacheStreamFadeInAsync: StartRoutine(CachedRoute(name, delay, false)); break;
    }
    return true;
  }
  // Without bundles a streaming mode takes the nearest plain route, such as FadeRoute for
  // StreamFadeAsync. The caller's fadeOut and fadeIn count for LoadingFadeAsync alone.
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

// A failed load does not stop the calling route: the lines after its co_await still run, with
// GoBack already called.
engine::Routine MgrLevel::Load(std::string name, std::shared_ptr<const engine::ContentSource> source) {
  auto op = engine::SceneManager::Get().LoadSceneAsync(name, std::move(source));
  co_await op;
  // The engine logged why. The pass through "Loading" may fail and the route still go on.
  if (op->failed && name != "Loading") GoBack(name);
}

void MgrLevel::GoBackAfterFailure(const std::string& failed, const std::string& why) {
  engine::Log::Error(why);
  GoBack(failed);
}

// FinishRoute must come before LoadScene, which refuses while isLoading is set. The chain of
// fallbacks ends: a failed level leads to the map, a failed map to the title, and a failed title
// starts no further load.
void MgrLevel::GoBack(const std::string& failed) {
  // The failed route may still fade in as it ends; the way back fades out again first.
  FinishRoute();
  OnLoadFailed.Raise(failed);
  std::string back = failed == kMapScene ? kTitleScene : kMapScene;
  if (failed == kTitleScene) {
    FadeScene::FadeIn();  // nothing to go back to: at least show what is there
    return;
  }
  engine::Log::Info("Back to '" + back + "'");
  LoadScene(back, 0, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
}

std::shared_ptr<engine::AssetBundleRequest> MgrLevel::PrepareRequest(const std::string& name) {
  return engine::AssetBundleRequest::FromUrl(bundlePath + name + engine::AssetBundle::kExtension);
}

// Polls once a frame until the request is done, then answers through ok and streamed_. When ok
// comes back false GoBack has already run, so the calling route must stop and not load its scene.
engine::Routine MgrLevel::Stream(std::shared_ptr<engine::AssetBundleRequest> request, bool logProgress, bool& ok) {
  while (!request->isDone()) {
    if (logProgress) engine::Log::Info(fmt::format("{} load progress : {}%", sceneName, request->progress()));
    co_await engine::NextFrame{};
  }
  if (!request->error().empty()) {
    ok = false;
    GoBackAfterFailure(sceneName, request->error());
    co_return;
  }
  engine::Log::Info(fmt::format("{} load over !", sceneName));
  streamed_ = request->bundle();
  ok = true;
}

namespace {
// The aliasing shared_ptr points at the bundle's source but shares ownership of the bundle, so
// whoever holds the source keeps the bundle alive too.
std::shared_ptr<const engine::ContentSource> SourceOf(const std::shared_ptr<engine::AssetBundle>& bundle) {
  return bundle ? std::shared_ptr<const engine::ContentSource>(bundle, &bundle->source()) : nullptr;
}
}  // namespace

engine::Routine MgrLevel::StreamRoute(std::string name, float delay, bool fade) {
  auto request = PrepareRequest(name);
  co_await engine::Seconds{delay};
  if (fade) co_await FadeOutAndWait();
  ClearBeforeLoad();
  bool ok = false;
  co_await Stream(request, true, ok);
  if (!ok) co_return;
  co_await Load(name, SourceOf(streamed_));
  if (fade) FadeScene::FadeIn();
  streamed_.reset();  // the scene holds what it read
}

engine::Routine MgrLevel::EnterLoadingScene(float delay) {
  co_await engine::Seconds{delay};
  co_await FadeOutAndWait();
  ClearBeforeLoad();
  co_await Load("Loading");
  FadeScene::FadeIn();
}

engine::Routine MgrLevel::LoadingStreamRoute(std::string name, float delay) {
  auto request = PrepareRequest(name);
  co_await EnterLoadingScene(delay);
  bool ok = false;
  co_await Stream(request, false, ok);
  if (!ok) co_return;
  // This fade is not awaited, so the load begins while it is still running.
  FadeScene::FadeOut();
  co_await Load(name, SourceOf(streamed_));
  FadeScene::FadeIn();
  streamed_.reset();
}

engine::Routine MgrLevel::CachedRoute(std::string name, float delay, bool endFadeIn) {
  auto request = PrepareRequest(name);
  co_await EnterLoadingScene(delay);
  bool ok = false;
  co_await Stream(request, false, ok);
  if (!ok) co_return;
  auto op = engine::SceneManager::Get().LoadSceneAsync(name, SourceOf(streamed_));
  // Activation is held back until the fade-out has begun, so the loop leaves at 0.85 progress
  // instead of waiting for isDone alone.
  op->allowSceneActivation = false;
  while (!op->isDone() && op->progress() < 0.85f) co_await engine::NextFrame{};
  FadeScene::FadeOut();
  op->allowSceneActivation = true;
  co_await engine::Seconds{0.3};
  if (op->failed) {
    GoBack(name);
    co_return;
  }
  // Without endFadeIn the route ends faded out, and lifting the fade is left to other code.
  if (endFadeIn) FadeScene::FadeIn();
  streamed_.reset();
}

engine::Routine MgrLevel::DefaultRoute(std::string name, float delay) {
  co_await engine::Seconds{delay};
  ClearBeforeLoad();
  co_await Load(name);
}

engine::Routine MgrLevel::FadeRoute(std::string name, float delay) {
  co_await engine::Seconds{delay};
  co_await FadeOutAndWait();
  ClearBeforeLoad();
  co_await Load(name);
  FadeScene::FadeIn();
}

// With no delay and both fades this takes 0.3 + 1 + 0.3 = 1.6 seconds plus the two loads. fadeOut
// governs just the first fade-out; the one before the target scene runs in either case.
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

// Runs once per route, before the first load, and not again between "Loading" and the target.
// UnloadUnused comes last, after sounds, bundles and tweens have been dropped.
void MgrLevel::ClearBeforeLoad() {
  if (MgrAudio* audio = App::GetAudio()) audio->ClearSceneSounds();
  if (MgrBundle* bundles = App::GetBundle()) bundles->UnloadAll(true);
  if (MgrTool* tool = App::GetTool()) tool->Clear();
  // LoadScene has already set sceneName, so listeners get the name of the scene to come, not of
  // the one being cleared.
  if (!sceneName.empty()) OnSceneClear.Raise(sceneName);
  // The old scene's widgets and listeners go with the scene itself; its tweens must not run on.
  engine::tweens::KillAll(false);
  engine::Resources::UnloadUnused();
}

void MgrLevel::FinishRoute() { isLoading = false; }

void MgrLevel::OnSceneLoaded(engine::Scene& scene) {
  // Only the load that was asked for releases the loader: the pass through "Loading" must not let a
  // second load start while the first route still runs.
  if (scene.name() == sceneName) {
    // The lock holds for another 0.3 seconds after the target is in. Passing this as the guard
    // drops the call if the manager is destroyed meanwhile.
    if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.3f, this, [this] { EndLoading(); });
  }
  engine::Resources::UnloadUnused();
  if (MgrTool* tool = App::GetTool()) tool->EnableGestures(true);
}

}  // namespace dino
