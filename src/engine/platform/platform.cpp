/*
 * Holds the device state the game asks about and answers from it: quit and back flags, screen
 * size, language, folders and links. The setters and getters share one PlatformState, so a value
 * set in one place is seen by every later reader. Links pass a scheme check before they reach SDL,
 * and the language comes from an override or else from the environment's locale variables.
 */
#include "engine/platform/platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {
// Starts headless, so links are only logged until SetHeadless(false) is called. An empty language
// means that no override is set.
struct PlatformState {
  bool quit = false;
  bool back = false;
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::optional<DeviceLanguage> language;
  std::filesystem::path dataDir;
};
PlatformState& State() {
  // Built on first use, so it also works when called while other globals are still being
  // initialised.
  static PlatformState s;
  return s;
}

std::string Scheme(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = url.substr(0, colon);
  for (char c : scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}
}  // namespace

bool Platform::IsAllowedURL(const std::string& url) {
  static const char* kAllowed[] = {"http", "https", "market", "itms-apps", "itms-appss", "amzn", "appmarket", "hiapplink"};
  // The whole scheme must match an entry. A link without one yields an empty string, which is not
  // in the list, and is refused.
  std::string scheme = Scheme(url);
  for (const char* s : kAllowed)
    if (scheme == s) return true;
  return false;
}

bool Platform::OpenURL(const std::string& url) {
  if (!IsAllowedURL(url)) {
    Log::Warning("Refused to open a link that is not http, https or a store page: " + url);
    return false;
  }
  std::string scheme = Scheme(url);
  if (State().headless || (scheme != "http" && scheme != "https")) {
    // No browser headless, and desktops have no store app to take store links.
    Log::Info("Open URL: " + url);
    // Counts as success, so callers behave as if the link had opened.
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("Could not open ") + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Platform::Quit() { State().quit = true; }
bool Platform::quitRequested() { return State().quit; }
void Platform::ClearQuit() { State().quit = false; }
bool Platform::backPressed() { return State().back; }
void Platform::SetBackPressed(bool pressed) { State().back = pressed; }

// Lowers the case, turns '-' into '_' and stops at an encoding or modifier, so "zh-TW.UTF-8"
// becomes "zh_tw": language "zh", region "tw", Traditional Chinese. Only Chinese looks at the
// region.
DeviceLanguage Platform::ParseLocale(const std::string& raw) {
  std::string locale;
  for (char c : raw) {
    if (c == '.' || c == '@') break;
    locale += static_cast<char>(std::tolower(static_cast<unsigned char>(c == '-' ? '_' : c)));
  }
  auto lang = locale.substr(0, locale.find('_'));
  std::string region = locale.find('_') == std::string::npos ? "" : locale.substr(locale.find('_') + 1);
  if (lang == "zh") {
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return DeviceLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg" || region == "hans") return DeviceLanguage::ChineseSimplified;
    return DeviceLanguage::Chinese;
  }
  struct Pair { const char* code; DeviceLanguage lang; };
  static const Pair kPairs[] = {
      {"ja", DeviceLanguage::Japanese}, {"ko", DeviceLanguage::Korean},     {"es", DeviceLanguage::Spanish},
      {"ru", DeviceLanguage::Russian},  {"fr", DeviceLanguage::French},     {"de", DeviceLanguage::German},
      {"da", DeviceLanguage::Danish},   {"en", DeviceLanguage::English},    {"pt", DeviceLanguage::Portuguese},
      {"pl", DeviceLanguage::Polish},   {"ar", DeviceLanguage::Arabic},     {"it", DeviceLanguage::Italian},
      {"nl", DeviceLanguage::Dutch},    {"sv", DeviceLanguage::Swedish},    {"tr", DeviceLanguage::Turkish},
  };
  for (auto& p : kPairs)
    if (lang == p.code) return p.lang;
  // The plain "C" and "POSIX" locales name no language. Unknown lets Language() try the next
  // variable, whereas Other is an answer and ends its search.
  if (lang.empty() || lang == "c" || lang == "posix") return DeviceLanguage::Unknown;
  return DeviceLanguage::Other;
}

DeviceLanguage Platform::Language() {
  if (State().language) return *State().language;
  // Tried in the order POSIX gives them precedence, with empty values treated as unset. LC_ALL=C
  // with LANG=fr_FR.UTF-8 gives French.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      DeviceLanguage l = ParseLocale(v);
      if (l != DeviceLanguage::Unknown) return l;
    }
  }
  return DeviceLanguage::English;
}

void Platform::OverrideLanguage(std::optional<DeviceLanguage> language) { State().language = language; }

int Platform::screenWidth() { return State().width; }
int Platform::screenHeight() { return State().height; }
// The cast avoids integer division, which would turn 1280 by 720 into 1 instead of about 1.78.
float Platform::aspect() { return State().height > 0 ? static_cast<float>(State().width) / State().height : 1.0f; }
void Platform::SetScreenSize(int width, int height) {
  // At least one pixel each way, so that ratios of the two stay finite and positive.
  State().width = std::max(1, width);
  State().height = std::max(1, height);
}

bool Platform::headless() { return State().headless; }
void Platform::SetHeadless(bool headless) { State().headless = headless; }

std::filesystem::path Platform::dataDir() { return State().dataDir; }
void Platform::SetDataDir(const std::filesystem::path& dir) { State().dataDir = dir; }
std::filesystem::path Platform::streamingAssetsDir() {
  // Bundles are built into the generated folder unless the assets folder carries its own.
  std::error_code ec;
  auto own = Resources::Root() / "StreamingAssets";
  // With the error code passed in, a failed lookup reads as "not a directory" instead of throwing.
  if (Resources::GeneratedRoot().empty() || std::filesystem::is_directory(own, ec)) return own;
  return Resources::GeneratedRoot() / "StreamingAssets";
}

}  // namespace engine
