#pragma once
#include <functional>
#include <string>

#include "engine/content/asset_bundle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/scene/scene.hpp"

namespace dino {

/// The eight ways a scene load can go: fades, bundle streaming and the "Loading" scene.
enum class SceneLoadType : int {
  Default = 0,
  FadeAsync,
  StreamAsync,
  StreamFadeAsync,
  LoadingFadeAsync,
  LoadingStreamFadeAsync,
  LoadingCacheStreamFadeAsync,
  LoadingCacheStreamFadeInAsync,
};

/// Every change of scene goes through here. Only one load runs at a time; just before the engine is
/// asked for the new scene the other managers' per-scene state is cleared.
class MgrLevel : public engine::Component {
public:
  engine::Event<const std::string&> OnSceneClear;
  engine::Event<const std::string&> OnLoadStart;
  std::string bundlePath;
  bool isLoading = false;
  std::string sceneName;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// False while a load is under way, or for a mode outside the table (nothing is then locked).
  bool LoadScene(const std::string& name, float delay, SceneLoadType mode, bool fadeOut = true, bool fadeIn = true);
  void ClearBeforeLoad();
  void EndLoading() { isLoading = false; }

private:
  void OnSceneLoaded(engine::Scene& scene);
  engine::Routine DefaultRoute(std::string name, float delay);
  engine::Routine FadeRoute(std::string name, float delay);
  engine::Routine LoadingRoute(std::string name, float delay, bool fadeOut, bool fadeIn);
  engine::Routine StreamRoute(std::string name, float delay, bool fade);
  engine::Routine LoadingStreamRoute(std::string name, float delay);
  engine::Routine CachedRoute(std::string name, float delay, bool endFadeIn);
  /// Reads the scene's bundle; false (logged, loader released) when it cannot be had.
  engine::Routine Stream(std::shared_ptr<engine::AssetBundleRequest> request, bool logProgress, bool& ok);
  engine::Routine Load(std::string name, std::shared_ptr<const engine::ContentSource> source = nullptr);
  std::shared_ptr<engine::AssetBundleRequest> PrepareRequest(const std::string& name);
  engine::Routine FadeOutAndWait();
  /// Waits, fades out, clears, shows "Loading" and fades it in: the start of the streaming routes.
  engine::Routine EnterLoadingScene(float delay);
  void FinishRoute();

  int loadedHook_ = 0;
  std::shared_ptr<engine::AssetBundle> streamed_;
};

}  // namespace dino
