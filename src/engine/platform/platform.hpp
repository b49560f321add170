#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The device's language as the platform reports it.
enum class DeviceLanguage {
  Unknown, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, Spanish, Russian, French, German,
  Danish, English, Portuguese, Polish, Arabic, Italian, Dutch, Swedish, Turkish, Other
};

/// What the game asks of the device: links out, quitting, the back key, language and screen.
class Platform {
public:
  /// Opens http, https and store links; anything else is refused with a log line. Headless, the
  /// link is only logged.
  static bool OpenURL(const std::string& url);
  static bool IsAllowedURL(const std::string& url);

  static void Quit();
  static bool quitRequested();
  static void ClearQuit();

  /// The back key (Escape on desktop) was pressed this frame.
  static bool backPressed();
  static void SetBackPressed(bool pressed);

  /// From the environment's locale ("zh_CN.UTF-8", "de_DE", ...), unless overridden (tests, settings).
  static DeviceLanguage Language();
  static void OverrideLanguage(std::optional<DeviceLanguage> language);
  static DeviceLanguage ParseLocale(const std::string& locale);

  static int screenWidth();
  static int screenHeight();
  static float aspect();
  static void SetScreenSize(int width, int height);

  /// We are a desktop build: the phone players' special cases are never taken.
  static constexpr bool IsAndroid() { return false; }
  static constexpr bool IsIPhone() { return false; }

  static bool headless();
  static void SetHeadless(bool headless);

  /// The user's data folder (settings file and downloads).
  static std::filesystem::path dataDir();
  static void SetDataDir(const std::filesystem::path& dir);
  /// Where asset bundles ("<name>.unity3d") live.
  static std::filesystem::path streamingAssetsDir();
};

}  // namespace engine
