#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/asset_bundle.hpp"
#include "engine/log/log.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Asset bundles from the streaming-assets folder, loaded on demand and cached by name.
class MgrBundle : public engine::Component {
public:
  static constexpr const char* BundleExtension = ".unity3d";

  std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;
  std::string bundlePath;

  void Awake() override;

  bool Contains(const std::string& name) const { return bundles.count(name) > 0; }
  void UnloadAll(bool unloadObjects);
  void Unload(const std::string& name, bool unloadObjects);
  std::shared_ptr<engine::AssetBundle> Find(const std::string& name) const;

  /// Brings the bundle into the cache. Two loads of one bundle share one read; each asker also gets
  /// the bundle in `out` (empty on failure), as a bundle may leave the cache before a later asker runs.
  engine::Routine LoadBundle(std::string name, std::shared_ptr<engine::AssetBundle>& out);
  engine::Routine LoadBundle(std::string name);

  /// Delivers the asset (a resource path inside the bundle, "Prefabs/car1" for a template) to the
  /// callback; a missing bundle or asset is logged and the callback gets nullptr, so no caller waits
  /// for ever. With unloadAfter the bundle leaves the cache once the asset is out.
  template <class T>
  engine::Routine LoadAsset(std::string bundle, std::string asset, std::function<void(std::shared_ptr<T>)> callback,
                            bool unloadAfter) {
    std::shared_ptr<engine::AssetBundle> b = Find(bundle);
    if (!b) co_await LoadBundle(bundle, b);
    std::shared_ptr<T> loaded;
    if (b) {
      loaded = b->LoadAsset<T>(asset);
      if (unloadAfter) Unload(bundle, false);
    }
    if (callback) callback(loaded);
  }
  /// The same; our bundles read members at once, so it differs only by name.
  template <class T>
  engine::Routine LoadAssetAsync(std::string bundle, std::string asset,
                                 std::function<void(std::shared_ptr<T>)> callback, bool unloadAfter) {
    co_await LoadAsset<T>(std::move(bundle), std::move(asset), std::move(callback), unloadAfter);
  }

private:
  std::map<std::string, std::shared_ptr<engine::AssetBundleRequest>> inFlight_;
};

}  // namespace dino
