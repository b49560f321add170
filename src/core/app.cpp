/*
 * Keeps the game's one App and hands out its managers through static getters. They share one set
 * of handles: the first getter call instantiates the "App" template, whose Awake claims the
 * instance slot and fills the manager slots, and OnDestroy empties them all. The scene manager
 * comes in separately, through SetScene.
 */
#include "core/app.hpp"

#include "core/mgr_bundle.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_resource.hpp"
#include "core/mgr_scene.hpp"
#include "core/mgr_tool.hpp"
#include "core/mgr_audio.hpp"
#include "core/test_console.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/time/time.hpp"

namespace dino {
namespace {

struct Slots {
  engine::Handle<App> instance;
  engine::Handle<MgrTool> tool;
  engine::Handle<MgrLanguage> language;
  engine::Handle<MgrResource> resource;
  engine::Handle<MgrBundle> bundle;
  engine::Handle<MgrAudio> audio;
  engine::Handle<MgrPrefab> prefab;
  engine::Handle<MgrScene> scene;
  engine::Handle<MgrLevel> level;
};
// A function-local static is built at first use, so getters do not depend on the order in which
// globals are initialised.
Slots& S() {
  static Slots slots;
  return slots;
}
// True only while GetInstance instantiates the template. A getter called in that window gets null
// unless Awake has already claimed the instance slot.
bool gCreating = false;

}  // namespace

// Each string is the key a field is bound to, so a member can be renamed freely as long as its
// string stays the same.
void App::Describe(engine::Fields<App>& f) {
  f.Add("_GestureTemplate", &App::_GestureTemplate).Add("_ExportType", &App::_ExportType);
  f.Add("_AssetType", &App::_AssetType).Add("_ExportModel", &App::_ExportModel).Add("_AppID", &App::_AppID);
  f.Add("_RateUrlApplePay", &App::_RateUrlApplePay).Add("_RateUrlGoogleFree", &App::_RateUrlGoogleFree);
  f.Add("_RateUrlAmazonFree", &App::_RateUrlAmazonFree).Add("_RateUrlHuaWeiFree", &App::_RateUrlHuaWeiFree);
  f.Add("_RateUrlGooglePaid", &App::_RateUrlGooglePaid).Add("_RateUrlAmazonPaid", &App::_RateUrlAmazonPaid);
  f.Add("_RateUrlHuaWeiPaid", &App::_RateUrlHuaWeiPaid).Add("_UseKidLock", &App::_UseKidLock);
  f.Add("_AdHostGoogle", &App::_AdHostGoogle).Add("_AdHostAmazon", &App::_AdHostAmazon);
  f.Add("_AdHostHuaWei", &App::_AdHostHuaWei).Add("_AdHostAppleChina", &App::_AdHostAppleChina);
  f.Add("_AdHostAppleOther", &App::_AdHostAppleOther);
}

// Relies on App::Awake running inside Instantiate: that is what sets the slot checked afterwards.
// On failure it returns null and keeps no record, so the next call tries again.
App* App::GetInstance() {
  if (App* app = S().instance.get()) return app;
  if (gCreating) return nullptr;  // a template without an App component must not recurse
  gCreating = true;
  engine::GameObject* obj = engine::Instantiate("App");
  gCreating = false;
  if (!obj) return nullptr;
  obj->SetName("App");
  if (!S().instance) {
    engine::Log::Error("The \"App\" template has no App component");
    engine::Destroy(obj);
  }
  return S().instance.get();
}

// Every getter built on this can create the whole App as a side effect, and gives null when that
// fails, so callers must check the result.
bool App::EnsureInstance() { return GetInstance() != nullptr; }
MgrTool* App::GetTool() { return EnsureInstance() ? S().tool.get() : nullptr; }
MgrResource* App::GetResource() { return EnsureInstance() ? S().resource.get() : nullptr; }
MgrBundle* App::GetBundle() { return EnsureInstance() ? S().bundle.get() : nullptr; }
MgrAudio* App::GetAudio() { return EnsureInstance() ? S().audio.get() : nullptr; }
MgrPrefab* App::GetPrefab() { return EnsureInstance() ? S().prefab.get() : nullptr; }
MgrLevel* App::GetLevelManager() { return EnsureInstance() ? S().level.get() : nullptr; }
MgrLanguage* App::GetLanguage() { return EnsureInstance() ? S().language.get() : nullptr; }

// Unlike the other getters this one ignores whether an App exists. The slot is read again at the
// end because the new component fills it itself, through SetScene.
MgrScene* App::GetScene() {
  EnsureInstance();
  if (MgrScene* scene = S().scene.get()) return scene;
  engine::GameObject* obj = engine::GameObject::Create("MgrScene");
  obj->AddComponent<MgrScene>();  // registers itself as it wakes
  return S().scene.get();
}

// Null leaves the current scene manager in place; any other pointer replaces it.
void App::SetScene(MgrScene* scene) {
  if (!scene) {
    engine::Log::Error("MgrScene Error!");
    return;
  }
  S().scene = scene;
}

void App::Log(std::string_view message) { engine::Log::Info(message); }
void App::HWDebug(std::string_view message) { engine::Log::Info(std::string("[HW] ") + std::string(message)); }

const std::string& App::RateUrl() const {
  switch (_ExportType) {
    case ExportType::GooglePaid: return _RateUrlGooglePaid;
    case ExportType::AmazonFree: return _RateUrlAmazonFree;
    case ExportType::AmazonPaid: return _RateUrlAmazonPaid;
    case ExportType::HuaWeiFree: return _RateUrlHuaWeiFree;
    case ExportType::HuaWeiPaid: return _RateUrlHuaWeiPaid;
    case ExportType::ApplePay: return _RateUrlApplePay;
    // Covers GoogleFree and any export type without a case of its own.
    default: return _RateUrlGoogleFree;
  }
}

void App::Awake() {
  if (App* existing = S().instance.get(); existing && existing != this) {
    // A second root (a scene that carries its own App) would replace the managers of the first.
    engine::Log::Warning("A second App was found on '" + gameObject().name() + "'; it removes itself");
    // Returns before touching any slot, and OnDestroy skips the reset for this object because it
    // is not the registered instance.
    engine::Destroy(&gameObject());
    return;
  }
  // Must come before the steps below: ApplyExportModel calls GetLanguage, which goes through
  // GetInstance and would find no App while this one is still waking.
  S().instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  SetupManagers();
  SetFrameRate();
  CheckFirstRun();
  ApplyExportModel();
  engine::Log::Info("<color=#ff0000>RELEASE</color>");
}

// Only the registered App resets the slots, so a duplicate removing itself leaves the first one's
// managers alone. The reset drops the scene manager's handle too, and the next getter call builds
// a new App.
void App::OnDestroy() {
  if (S().instance.get() == this) S() = Slots{};
}

void App::SetupManagers() {
  if (engine::GameObject* holder = gameObject().FindChild("MgrLanguage"))
    S().language = holder->GetComponent<MgrLanguage>();
  // Also true when the child exists but carries no MgrLanguage component.
  if (!S().language) {
    // The template should carry it; without one the game still needs a language.
    engine::Log::Warning("App has no \"MgrLanguage\" child; making one");
    S().language = GetOrCreateManager<MgrLanguage>("MgrLanguage");
  }
  S().tool = GetOrCreateManager<MgrTool>("MgrTool");
  S().resource = GetOrCreateManager<MgrResource>("MgrResource");
  S().bundle = GetOrCreateManager<MgrBundle>("MgrBundle");
  S().audio = GetOrCreateManager<MgrAudio>("MgrAudio");
  S().prefab = GetOrCreateManager<MgrPrefab>("MgrPrefab");
  S().level = GetOrCreateManager<MgrLevel>("MgrLevel");
}

// Other platforms keep whatever target the engine already has.
void App::SetFrameRate() {
  if (engine::Platform::IsAndroid() || engine::Platform::IsIPhone()) engine::Time::targetFrameRate = 60;
}

// Only the key's presence is tested; the stored "false" is not read here. FirstRun therefore stays
// true for the whole of the run that writes the key, and is false on later starts with the same
// settings.
void App::CheckFirstRun() {
  auto& store = engine::SettingsStore::Global();
  if (!store.HasKey("FirstRun")) {
    FirstRun = true;
    store.SetString("FirstRun", "false");
  } else {
    FirstRun = false;
  }
}

// Needs SetupManagers to have run, since it sets the language manager's source. Debug takes the
// language from Player and makes sure there is a TestConsole; Release takes it from System and
// removes a console that the object carries.
void App::ApplyExportModel() {
  if (!_GestureTemplate.empty()) engine::Instantiate(_GestureTemplate);
  switch (_ExportModel) {
    case ExportModel::Debug:
      if (MgrLanguage* lang = GetLanguage()) lang->type = LanguageSource::Player;
      gameObject().GetOrAddComponent<TestConsole>();
      engine::Log::Info("<color=#DC00FFFF>Test Model !</color>");
      engine::Log::SetEnabled(true);
      break;
    case ExportModel::Release:
      if (MgrLanguage* lang = GetLanguage()) lang->type = LanguageSource::System;
      if (auto* console = GetComponent<TestConsole>()) engine::Destroy(console);
      engine::Log::Info("<color=#DC00FFFF>Release Model !</color>");
      // Comes after the message above, so that line is logged before logging is switched off.
      engine::Log::SetEnabled(false);
      break;
  }
}

}  // namespace dino
