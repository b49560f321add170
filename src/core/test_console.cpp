/*
 * Collects log lines as coloured entries and draws them as a wrapped, scrolling list with buttons.
 * The log hook hands each line to OnLogMessage, which filters it by kind and passes it to
 * MyDebug::AddMessage. That fills two parallel static queues and raises a revision number;
 * LateUpdate compares the number with the one it last drew and refills the labels while the list
 * is open. Colour travels inside the text as a tag, which is read for the label's colour and
 * stripped before the text is measured.
 */
#include "core/test_console.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/app.hpp"
#include "core/mgr_language.hpp"
#include "core/show_fps.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace dino {

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kConsoleOrder = 2000000;  // over every other root, the white veil included
constexpr int kLanguagesCycled = 10;

std::string Colored(const char* color, const std::string& text) {
  return std::string("<color=") + color + ">" + text + "</color>";
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHex(std::string_view hex, engine::Color& out) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  // Alpha starts at 1, which is what the seven-character form keeps.
  float ch[4] = {0, 0, 0, 1};
  // Runs three times for 7 characters and four times for 9. In "#A90404FF" the first pair is 10 *
  // 16 + 9 = 169, so red becomes about 0.66.
  for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only after every digit has parsed, so a caller's default survives a bad string.
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

/// The byte length of the UTF-8 character that starts with c.
std::size_t Utf8Length(unsigned char c) {
  // Continuation bytes and ASCII both count as 1, so a walk over malformed text still moves
  // forward.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

float Width(const std::string& s, int fontSize) { return engine::ui::MeasureText(s, fontSize).x; }

/// Appends one paragraph (no '\n') to out, broken at spaces, or inside a word too long for a line.
void WrapParagraph(const std::string& text, int fontSize, float width, std::string& out) {
  std::string line;
  auto flush = [&] {
    if (!out.empty()) out += '\n';
    out += line;
    line.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    i = end + 1;
    // Two spaces in a row yield an empty word, which keeps the extra space inside a line; at the
    // start of a line it vanishes.
    std::string candidate = line.empty() ? word : line + " " + word;
    if (Width(candidate, fontSize) <= width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) flush();
    // The word alone, character by character where it does not fit (text without spaces, CJK).
    for (std::size_t k = 0; k < word.size();) {
      // Limited to what is left of the word, in case the text ends in the middle of a character.
      std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(word[k])), word.size() - k);
      std::string ch = word.substr(k, n);
      // An empty line takes a character even when that alone is too wide, so a very small width
      // gives one character per line and no blank lines between.
      if (!line.empty() && Width(line + ch, fontSize) > width) flush();
      line += ch;
      k += n;
    }
  }
  flush();
}

}  // namespace

engine::Color ConsoleTextColor(std::string_view text) {
  engine::Color c{0, 0, 0, 1};
  auto at = text.find("<color=");
  if (at == std::string_view::npos) return c;
  auto close = text.find('>', at);
  if (close == std::string_view::npos) return c;
  // The 7 is the length of "<color=". The result can be ignored because c stays black when the
  // parse fails.
  ParseHex(text.substr(at + 7, close - at - 7), c);
  return c;
}

std::string StripColorTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // An opening tag without its '>' is not skipped here and stays in the output as plain text.
    if (text.compare(i, 7, "<color=") == 0) {
      auto close = text.find('>', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::string WrapText(const std::string& text, int fontSize, float width) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string wrapped;
    WrapParagraph(paragraph, fontSize, width, wrapped);
    // Joins on the position, not on whether out is empty, so blank lines survive: "a\n\nb" passes
    // through with its empty middle line.
    if (start > 0) out += '\n';
    out += wrapped;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// TestConsole

TestConsole::LogType TestConsole::TypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error: return LogType::Error;
    case engine::LogLevel::Warning: return LogType::Warning;
    default: return LogType::Log;
  }
}

void TestConsole::Awake() {
  // The hook captures this, so OnDestroy has to unsubscribe it before the component goes away.
  logHook_ = engine::Log::Subscribe([this](engine::LogLevel level, std::string_view line) {
    OnLogMessage(std::string(line), "", TypeOf(level));
  });
  gameObject().GetOrAddComponent<MyDebug>();
  // The frame time sits beside the console on test builds.
  gameObject().GetOrAddComponent<ShowFPS>();
  MyDebug::AddMessage("调试测试程序", fmt::format("已启动！isLog : {}; isWarning : {}; isError : {}; isException : {}",
                                                 TrueFalse(isLog), TrueFalse(isWarning), TrueFalse(isError),
                                                 TrueFalse(isException)));
}

void TestConsole::OnDestroy() {
  // Logged while the hook is still in place, so it takes the same path into the list as other
  // lines.
  engine::Log::Info("Destroy test");
  engine::Log::Unsubscribe(logHook_);
  if (auto* debug = GetComponent<MyDebug>()) engine::Destroy(debug);
  if (auto* fps = GetComponent<ShowFPS>()) engine::Destroy(fps);
}

void TestConsole::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
  output = message;
  stack = stackTrace;
  // A null colour means the kind is not listed: its switch is off, or it is Assert, which has no
  // colour. output and stack still hold the plain message then.
  const char* color = nullptr;
  switch (type) {
    case LogType::Error: color = isError ? kErrorColor : nullptr; break;
    case LogType::Exception: color = isException ? kErrorColor : nullptr; break;
    case LogType::Warning: color = isWarning ? kWarningColor : nullptr; break;
    case LogType::Log: color = isLog ? kLogColor : nullptr; break;
    case LogType::Assert: break;
  }
  if (!color) return;
  output = Colored(color, message);
  stack = Colored(color, stackTrace);
  MyDebug::AddMessage(output, stack);
  // A listed error opens the list by itself; the caption is set along with it, as Toggle would do.
  if (type == LogType::Error || type == LogType::Exception) {
    MyDebug::Show = true;
    MyDebug::btnstr = "Hide";
  }
}

// ---------------------------------------------------------------------------------------------
// MyDebug

void MyDebug::AddMessage(const std::string& name, const std::string& message) {
  // Both queues grow and shrink together, since entry i is made from names[i] and messages[i].
  names.push_back(name);
  messages.push_back(message);
  // Oldest first out: a long session must not grow the list (and its labels) without end.
  std::size_t cap = static_cast<std::size_t>(std::max(TestConsole::messagesNum, 1));
  while (names.size() > cap) {
    names.pop_front();
    messages.pop_front();
  }
  // This is how the drawing side learns of a change; the size alone would not tell, as it stays
  // the same once the cap is reached.
  ++revision;
}

void MyDebug::Clear() {
  names.clear();
  messages.clear();
  ++revision;
}

void MyDebug::Toggle() {
  Show = !Show;
  btnstr = Show ? "Hide" : "Show";
}

std::string MyDebug::EntryText(std::size_t i) {
  // The number is the place in the queue, not a lasting id: when the oldest entry is dropped, <2>
  // becomes <1>.
  return fmt::format(" <{}> {} : {}", i + 1, names[i], messages[i]);
}

void MyDebug::NextLanguage() {
  MgrLanguage* lang = App::GetLanguage();
  if (!lang) return;
  // Wraps around after the tenth: 8 leads to 9, and 9 leads back to 0.
  int next = (static_cast<int>(lang->GetLanguage()) + 1) % kLanguagesCycled;
  engine::Log::Info(std::to_string(next));
  lang->SetLanguage(static_cast<LanguageType>(next));
}

void MyDebug::Awake() {
  float w = pixel_ui::ScreenSize().x;
  // Rounded down to whole steps: 1080 px gives 1, 1440 px gives 2.
  scale = std::max(1.0f, std::floor(w / 720.0f));
  Build();
}

void MyDebug::OnDestroy() {
  // The root is destroyed here through its handle, which yields null if the root has already gone.
  if (engine::UIRoot* root = root_.get()) engine::Destroy(&root->gameObject());
}

void MyDebug::Build() {
  engine::UIRoot* root = pixel_ui::MakeRoot("TestConsole UI", &gameObject(), kConsoleOrder);
  root_ = root;
  GameObject* top = &root->gameObject();
  clear_ = pixel_ui::MakeButton(top, "Clear", "Clear", 10);
  clear_.button->onClick.Add([](engine::UIButton&) { Clear(); });
  toggle_ = pixel_ui::MakeButton(top, "Toggle", btnstr, 10);
  toggle_.button->onClick.Add([](engine::UIButton&) { Toggle(); });
  language_ = pixel_ui::MakeButton(top, "Language", languageText, 10);
  language_.button->onClick.Add([this](engine::UIButton&) { NextLanguage(); });

  GameObject* list = GameObject::Create("List", top);
  auto* background = list->AddComponent<engine::UISprite>();
  background->color = {1, 1, 1, 0.82f};
  background->depth = 1;
  auto* view = list->AddComponent<engine::UIScrollView>();
  view->horizontal = false;
  view->vertical = true;
  view->restrictWithin = false;  // the list keeps itself in range (LateUpdate)
  view_ = view;
  GameObject* content = GameObject::Create("Content", list);
  view->content = content;
  content_ = content;
}

void MyDebug::Layout(Vec2 screen) {
  float s = scale, W = screen.x, H = screen.y;
  float button = 50 * s, font = 20 * s;
  // Distances from the right and bottom edges grow with the scale. At 1440 px wide (scale 2) Clear
  // spans 1160 to 1260 and the toggle 1300 to 1400.
  pixel_ui::PlaceButton(clear_, {W - 140 * s, H - 70 * s, button, button}, font);
  pixel_ui::PlaceButton(toggle_, {W - 70 * s, H - 70 * s, button, button}, font);
  pixel_ui::PlaceButton(language_, {70, H - 70 * s, button, button}, font);
  if (engine::UIScrollView* view = view_.get()) pixel_ui::Place(&view->gameObject(), {25 * s, 10 * s, 0.8f * W, 0.5f * H});
  laidOutFor_ = screen;
}

void MyDebug::FillList(float width) {
  GameObject* content = content_.get();
  if (!content) return;
  // Never below 14 px: the lines must stay readable on small screens.
  int font = static_cast<int>(std::max(14.0f, 10 * scale));
  // y is the distance below the top of the content, negated when a label is placed. The first 50
  // scaled pixels stay empty.
  float y = 50 * scale;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Labels are reused by index; one is created only where the slot is new or its label no longer
    // exists.
    if (i >= lines_.size() || !lines_[i]) {
      GameObject* o = GameObject::Create("Line", content);
      auto* label = o->AddComponent<engine::UILabel>();
      label->alignment = engine::ui::TextAlign::Left;
      label->pivot = {0, 1};
      label->depth = 2;
      if (i < lines_.size()) lines_[i] = label;
      else lines_.emplace_back(label);
    }
    engine::UILabel* label = lines_[i].get();
    std::string full = EntryText(i);
    // Only the name's tag is read, so the whole entry, message included, takes one colour.
    label->color = ConsoleTextColor(names[i]);
    // Tags go first, because their characters would otherwise count towards the line width.
    label->text = WrapText(StripColorTags(full), font, width);
    label->fontSize = static_cast<float>(font);
    // An entry takes up at least one font size in height, so the next one cannot land on top of
    // it.
    float h = std::max(engine::ui::MeasureText(label->text, font).y, static_cast<float>(font));
    label->SetSize({width, h});
    label->transform().SetLocalPosition({6, -y, 0});
    label->gameObject().SetActive(true);
    y += h;
  }
  // Labels beyond the last entry are hidden, not destroyed, and serve again when the list grows.
  for (std::size_t i = names.size(); i < lines_.size(); ++i)
    if (engine::UILabel* extra = lines_[i].get()) extra->gameObject().SetActive(false);
  shownLines_ = names.size();
  listHeight_ = y;
}

void MyDebug::LateUpdate() {
  engine::UIRoot* root = root_.get();
  if (!root) return;
  pixel_ui::Sync(root);
  Vec2 screen = pixel_ui::ScreenSize();
  // laidOutFor_ starts at zero, so the first frame counts as a resize too.
  bool resized = screen.x != laidOutFor_.x || screen.y != laidOutFor_.y;
  if (resized) scale = std::max(1.0f, std::floor(screen.x / 720.0f));
  if (engine::UILabel* caption = toggle_.caption.get()) caption->text = btnstr;
  if (MgrLanguage* lang = App::GetLanguage(); lang && language_.caption) {
    languageText = std::string("Language：\n") + engine::EnumNames<LanguageType>::names[static_cast<int>(lang->GetLanguage())];
    language_.caption->text = languageText;
  }
  Layout(screen);  // every frame: the captions size their buttons
  engine::UIScrollView* view = view_.get();
  if (!view) return;
  view->gameObject().SetActive(Show);
  // Entries that arrive while the list is hidden leave shownRevision_ behind, so they are laid out
  // when it next opens.
  if (!Show) return;
  if (resized || shownRevision_ != revision) {
    FillList(0.8f * screen.x - 12);
    shownRevision_ = revision;
  }
  // Keep the list within its view: from its top to where its last line is at the bottom.
  float maxScroll = std::max(0.0f, listHeight_ - 0.5f * screen.y);
  Vec2 p = view->scrollPosition();
  scrollPosition = {0, std::clamp(p.y, 0.0f, maxScroll)};
  // Written back only when clamping changed something, or when the view had moved sideways.
  if (p.x != scrollPosition.x || p.y != scrollPosition.y) view->SetScrollPosition(scrollPosition);
}

}  // namespace dino
