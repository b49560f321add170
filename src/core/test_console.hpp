#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/pixel_ui.hpp"
#include "engine/log/log.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/ui/ui_panel.hpp"

namespace dino {

/// The testers' console on test builds: App adds it to itself on test builds and removes it on
/// release builds. It lists every log line (coloured by kind) through its companion MyDebug, which
/// draws the list, and puts the frame time (ShowFPS) beside it. Drawn with our own UI widgets.
class TestConsole : public engine::Component {
public:
  /// The kinds of log line the list tells apart. Our log has no asserts or exceptions of its own;
  /// the kinds stay for callers that report them.
  enum class LogType { Error, Assert, Warning, Log, Exception };

  std::string output;  ///< the last message, as coloured for the list
  std::string stack;
  bool isError = true, isLog = true, isWarning = true, isException = true;
  /// The list keeps at most this many entries, dropping the oldest.
  static inline int messagesNum = 200;

  static constexpr const char* kErrorColor = "#A90404FF";
  static constexpr const char* kWarningColor = "#0002FFFF";
  static constexpr const char* kLogColor = "#000000FF";

  void Awake() override;
  void OnDestroy() override;

  void OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type);

  /// Our log's levels as the list's kinds.
  static LogType TypeOf(engine::LogLevel level);

  class MyDebug;

private:
  int logHook_ = 0;
};

/// Draws the console: a Clear button, a Show/Hide toggle, the list in a scroll view and a language
/// button that cycles the first ten languages. The lists are the class's, so they outlive a console.
class TestConsole::MyDebug : public engine::Component {
public:
  engine::Vec2 scrollPosition{};
  static inline std::deque<std::string> messages;  ///< coloured stack traces, one per entry
  static inline std::deque<std::string> names;     ///< coloured messages, one per entry
  static inline bool isShow = false;
  static inline bool Show = false;
  static inline std::string btnstr = "Show";
  std::string languageText = "English";
  /// Whole multiples of 720 pixels of screen width, never below 1 so that small screens keep
  /// their buttons.
  float scale = 1;

  static void AddMessage(const std::string& name, const std::string& message);
  static void Clear();
  /// Flips the list, as its toggle button does.
  static void Toggle();
  /// Selects the next of the first ten languages and logs its number, as the language button does.
  void NextLanguage();
  /// The text of entry i as the list shows it (colour tags kept).
  static std::string EntryText(std::size_t i);
  /// Grows at every change of the lists.
  static inline std::uint64_t revision = 0;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// The console's widgets, for tests and the screenshot.
  const pixel_ui::Button& clearButton() const { return clear_; }
  const pixel_ui::Button& toggleButton() const { return toggle_; }
  const pixel_ui::Button& languageButton() const { return language_; }
  engine::UIScrollView* listView() const { return view_.get(); }
  std::size_t shownLines() const { return shownLines_; }

private:
  void Build();
  void Layout(engine::Vec2 screen);
  void FillList(float width);

  engine::Handle<engine::UIRoot> root_;
  pixel_ui::Button clear_, toggle_, language_;
  engine::Handle<engine::UIScrollView> view_;
  engine::Handle<engine::GameObject> content_;
  std::vector<engine::Handle<engine::UILabel>> lines_;
  std::uint64_t shownRevision_ = ~std::uint64_t{0};
  engine::Vec2 laidOutFor_{};
  std::size_t shownLines_ = 0;
  float listHeight_ = 0;
};

using MyDebug = TestConsole::MyDebug;

/// Rich-text colour tags in the console's lines: the colour of the first "<color=#RRGGBBAA>" (black
/// when there is none) and the text with every tag taken out.
engine::Color ConsoleTextColor(std::string_view text);
std::string StripColorTags(std::string_view text);
/// Text broken into lines no wider than width pixels at this font size, at spaces where it can.
std::string WrapText(const std::string& text, int fontSize, float width);

}  // namespace dino
