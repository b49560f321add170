/*
 * Reads and writes the player's choices and progress in the global settings store. Most setters
 * store what they are given unchecked; the checking happens on reading, where the typed helpers
 * tell a missing key (silent) from an unusable value (a warning) and return nothing for both. The
 * public getters then put in the default and, for drivers, vehicles and levels, also test that the
 * value names something real. No state is held here, so each call sees the store as it stands.
 */
#include "core/saved_keys.hpp"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "core/app.hpp"
#include "engine/content/json.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/settings_store.hpp"

namespace dino {

namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Global(); }

void WrongKind(const char* key, const std::string& fallback) {
  engine::Log::Warning(fmt::format("{} holds a value of another kind; using {}", key, fallback));
}

// The store answers a read of the wrong type with the fallback it was given, so a value of another
// type shows as two different fallbacks both coming back.
std::optional<std::string> ReadString(const char* key, const std::string& fallback) {
  if (!Store().HasKey(key)) return std::nullopt;
  // The second read happens only when the first gives back its own fallback. A stored text that
  // really is "\x01" comes back from both reads, so it is kept as a value.
  std::string value = Store().GetString(key, "\x01");
  if (value == "\x01" && Store().GetString(key, "\x02") == "\x02") {
    WrongKind(key, fallback.empty() ? "none" : "'" + fallback + "'");
    return std::nullopt;
  }
  return value;
}

std::optional<int> ReadInt(const char* key, int fallback) {
  if (!Store().HasKey(key)) return std::nullopt;
  // The same two-fallback test as for strings: a stored INT_MIN answers INT_MIN to the second read
  // too, and so passes as genuine.
  int value = Store().GetInt(key, INT_MIN);
  if (value == INT_MIN && Store().GetInt(key, INT_MAX) == INT_MAX) {
    WrongKind(key, std::to_string(fallback));
    return std::nullopt;
  }
  return value;
}

std::optional<float> ReadFloat(const char* key, float fallback) {
  if (!Store().HasKey(key)) return std::nullopt;
  // One read is enough here, because NaN is never an acceptable value: a wrong type, a stored NaN
  // and an infinity all end in the same branch.
  float value = Store().GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (!std::isfinite(value)) {
    engine::Log::Warning(fmt::format("{} is not a finite number; using {}", key, fallback));
    return std::nullopt;
  }
  return value;
}

bool VehicleTemplateExists(const std::string& id) {
  App* app = App::GetInstance();
  // Bundled templates are only known once their bundle is read; the resources can be asked now.
  if (app && app->_AssetType == AssetType::Bundle) return !id.empty();
  return !id.empty() && engine::Resources::Exists("templates/Prefabs/" + id + ".json");
}

// A level scene is one built on the level rig; any other scene (a menu, the map) in the level's
// place would send the child round the menus for ever.
bool IsLevelScene(const std::string& scene) {
  // Reads and parses the whole scene file on each call, so this is too costly to ask every frame.
  // Only the entries of the top "objects" array are looked at, not objects nested inside them.
  std::optional<std::string> text = engine::Resources::ReadText("scenes/" + scene + ".json");
  if (!text) return false;
  std::string error;
  std::optional<engine::Json> json = engine::ParseJson(*text, error);
  if (!json || !json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) return false;
  for (const engine::Json& object : (*json)["objects"]) {
    if (!object.is_object()) continue;
    auto include = object.find("include");
    if (include != object.end() && include->is_string() && *include == "Levels/LevelRig") return true;
  }
  return false;
}

}  // namespace

void SavedKeys::Together(const std::function<void()>& writes) { Store().Batch(writes); }

// "driver3" gives 3, while "driver", "driver3x", "driver0" and "driver5" give nothing. "driver03"
// also gives 3, which DriverIdOf writes back as "driver3".
std::optional<int> SavedKeys::ParseDriverId(std::string_view id) {
  constexpr std::string_view kPrefix = "driver";
  if (id.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  std::string_view digits = id.substr(kPrefix.size());
  int n = 0;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The end check refuses trailing characters, and the error check covers missing digits and
  // numbers too large for an int.
  if (err != std::errc{} || end != digits.data() + digits.size() || n < 1 || n > kDriverCount) return std::nullopt;
  return n;
}

std::string SavedKeys::DriverIdOf(int number) { return "driver" + std::to_string(number); }

// The fallback is not empty, so a value of another type still counts as a chosen driver, even
// though Driver then answers 1.
bool SavedKeys::HasDriver() { return Store().HasKey(kDriverKey) && Store().GetString(kDriverKey, "\x01") != ""; }

int SavedKeys::Driver() {
  std::optional<std::string> id = ReadString(kDriverKey, DriverIdOf(1));
  if (!id || id->empty()) return 1;
  if (std::optional<int> n = ParseDriverId(*id)) return *n;
  engine::Log::Warning("DriverID '" + *id + "' names no driver; using " + DriverIdOf(1));
  return 1;
}

// Goes through the number instead of returning the stored text, so the result is always one of
// "driver1" to "driver4".
std::string SavedKeys::DriverId() { return DriverIdOf(Driver()); }

void SavedKeys::SetDriverId(const std::string& id) { Store().SetString(kDriverKey, id); }

std::string SavedKeys::VehicleId(bool car) {
  const char* key = car ? kCarKey : kBoatKey;
  const std::string fallback = car ? kDefaultCar : kDefaultBoat;
  std::optional<std::string> id = ReadString(key, fallback);
  // ReadString has already warned if the value was of the wrong type, so nothing more is logged
  // here. The fallback itself is returned without a check that its template exists.
  if (!id) return fallback;
  if (VehicleTemplateExists(*id)) return *id;
  engine::Log::Warning("No vehicle template '" + *id + "'; spawning '" + fallback + "' instead");
  return fallback;
}

void SavedKeys::SetVehicleId(bool car, const std::string& id) { Store().SetString(car ? kCarKey : kBoatKey, id); }

// An empty result stands for every failure. The cheaper existence test comes before IsLevelScene,
// which also lets the warning tell a missing scene from one that is not a level.
std::string SavedKeys::LevelId() {
  std::string scene = ReadString(kLevelKey, "").value_or("");
  if (scene.empty()) return scene;
  if (!engine::SceneManager::Get().SceneExists(scene)) {
    engine::Log::Warning("LevelID '" + scene + "' names no scene; no level is chosen");
    return {};
  }
  if (!IsLevelScene(scene)) {
    engine::Log::Warning("LevelID '" + scene + "' is not a level; no level is chosen");
    return {};
  }
  return scene;
}

void SavedKeys::SetLevelId(const std::string& scene) { Store().SetString(kLevelKey, scene); }

bool SavedKeys::BoatChosen() { return ReadInt(kVehicleKindKey, 0).value_or(0) != 0; }

void SavedKeys::SetBoatChosen(bool boat) { Store().SetInt(kVehicleKindKey, boat ? 1 : 0); }

float SavedKeys::MapCameraX() { return ReadFloat(kMapCameraKey, 0).value_or(0); }

void SavedKeys::SetMapCameraX(float x) { Store().SetFloat(kMapCameraKey, x); }

std::string SavedKeys::DinosaurKey(int number) { return kDinosaurPrefix + std::to_string(number); }

bool SavedKeys::DinosaurUnlocked(int number) {
  // Matches the refusal in UnlockDinosaur: numbers below 1 are never written there, so they read
  // as locked without asking the store.
  if (number < 1) return false;
  return ReadInt(DinosaurKey(number).c_str(), 0).value_or(0) != 0;
}

void SavedKeys::UnlockDinosaur(int number) {
  if (number < 1) {
    // The book counts its dinosaurs from 1; such a key would be read by nothing.
    engine::Log::Warning(fmt::format("No dinosaur number {}: dinosaurs are counted from 1", number));
    return;
  }
  Store().SetInt(DinosaurKey(number), 1);
}

int SavedKeys::BookIndex() {
  int index = ReadInt(kBookIndexKey, 0).value_or(0);
  // Only the lower end is checked. An index past the last dinosaur is returned as stored, so the
  // caller has to bound it.
  if (index >= 0) return index;
  engine::Log::Warning(fmt::format("DinoIndex {} names no dinosaur; using 0", index));
  return 0;
}

void SavedKeys::SetBookIndex(int index) { Store().SetInt(kBookIndexKey, index); }

float SavedKeys::BookScrollX() { return ReadFloat(kBookScrollKey, 0).value_or(0); }

void SavedKeys::SetBookScrollX(float x) { Store().SetFloat(kBookScrollKey, x); }

int SavedKeys::CenterRateCount() { return ReadInt(kCenterRateKey, 0).value_or(0); }

void SavedKeys::SetCenterRateCount(int count) { Store().SetInt(kCenterRateKey, count); }

}  // namespace dino
