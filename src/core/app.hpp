#pragma once
#include <string>
#include <string_view>

#include "core/app_types.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

class MgrTool;
class MgrLanguage;
class MgrResource;
class MgrBundle;
class MgrAudio;
class MgrPrefab;
class MgrScene;
class MgrLevel;

/// The root of the game: one persistent object that owns the managers. Everything else reaches a
/// manager only through these static accessors; with no App alive, the first accessor call makes one
/// from the "App" template.
class App : public engine::Component {
public:
  engine::TemplateRef _GestureTemplate;
  ExportType _ExportType = ExportType::GoogleFree;
  AssetType _AssetType = AssetType::Resource;
  ExportModel _ExportModel = ExportModel::Release;
  int _AppID = 0;
  std::string _RateUrlApplePay, _RateUrlGoogleFree, _RateUrlAmazonFree, _RateUrlHuaWeiFree, _RateUrlGooglePaid,
      _RateUrlAmazonPaid, _RateUrlHuaWeiPaid;
  bool _UseKidLock = false;
  /// The advertising servers by channel, scheme and host (and port) without a trailing slash; the
  /// project's own sample server listens at the default.
  std::string _AdHostGoogle = kLocalAdHost, _AdHostAmazon = kLocalAdHost, _AdHostHuaWei = kLocalAdHost,
              _AdHostAppleChina = kLocalAdHost, _AdHostAppleOther = kLocalAdHost;
  static constexpr const char* kLocalAdHost = "http://127.0.0.1:8765";
  /// The store's country code ("CN", ...), empty until the store has told us.
  static inline std::string StoreCountry;

  static void Describe(engine::Fields<App>& f);

  static inline bool FirstRun = false;

  static App* GetInstance();
  static bool EnsureInstance();
  static MgrTool* GetTool();
  static MgrResource* GetResource();
  static MgrBundle* GetBundle();
  static MgrAudio* GetAudio();
  static MgrPrefab* GetPrefab();
  static MgrLevel* GetLevelManager();
  static MgrLanguage* GetLanguage();
  /// The registered scene script, or a bare one on a new "MgrScene" object.
  static MgrScene* GetScene();
  static void SetScene(MgrScene* scene);
  static void Log(std::string_view message);
  static void HWDebug(std::string_view message);

  /// The rating page of this build's store channel.
  const std::string& RateUrl() const;

  void Awake() override;
  void OnDestroy() override;

  /// Finds T on this object or its children, or makes it on a new child object named `name`.
  template <class T> T* GetOrCreateManager(const char* name) {
    if (T* found = GetComponentInChildren<T>(true)) return found;
    engine::GameObject* holder = engine::GameObject::Create(name, &gameObject());
    return holder->AddComponent<T>();
  }

private:
  void SetupManagers();
  void SetFrameRate();
  void CheckFirstRun();
  void ApplyExportModel();
};

}  // namespace dino
