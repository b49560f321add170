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
  /// A scene (or its bundle) could not be had; raised with its name before the way back starts.
  engine::Event<const std::string&> OnLoadFailed;

  /// Where the game goes when a scene cannot be loaded: the level map, or for the map the title.
  static constexpr const char* kMapScene = "12_level_select";
  static constexpr const char* kTitleScene = "title";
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
  /// What cannot go on without a piece that failed to load (the scene, its vehicle): logs `why` as
  /// one error and goes back to the level map, or from the map to the title. The child is never left
  /// on a white screen, the "Loading" scene or a level that cannot be played.
  void GoBackAfterFailure(const std::string& failed, const std::string& why);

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
  /// Loads the scene; on failure (logged by the engine) goes back unless it was the "Loading" pass.
  engine::Routine Load(std::string name, std::shared_ptr<const engine::ContentSource> source = nullptr);
  void GoBack(const std::string& failed);
  std::shared_ptr<engine::AssetBundleRequest> PrepareRequest(const std::string& name);
  engine::Routine FadeOutAndWait();
  /// Waits, fades out, clears, shows "Loading" and fades it in: the start of the streaming routes.
  engine::Routine EnterLoadingScene(float delay);
  void FinishRoute();

  int loadedHook_ = 0;
  std::shared_ptr<engine::AssetBundle> streamed_;
};

}  // namespace dino
