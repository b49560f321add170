/*
 * Measures and rasterises UI text with a primary font and a fallback chosen per glyph. Fonts opens
 * both files on demand and keeps the pair for each pixel size in one shared state. Layout decodes
 * the UTF-8 and splits it into lines and single-font runs; MeasureText takes the extent of these
 * and RenderText paints them, so the two agree on size. After CloseFonts the next measurement or
 * drawing opens the fonts again.
 */
#include "engine/ui/fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/log/log.hpp"

namespace engine::ui {
namespace {

struct FontPair {
  TTF_Font* primary = nullptr;
  TTF_Font* fallback = nullptr;
};

struct FontState {
  std::string primaryFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string fallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  bool started = false;
  // Stops further attempts to start the library until CloseFonts resets it.
  bool failed = false;
  // Holds failed pairs too, so a missing file is not tried again at the same size.
  std::map<int, FontPair> bySize;
  std::set<std::string> logged;
  int revision = 0;
};

FontState& State() {
  static FontState s;
  return s;
}

void LogOnce(const std::string& what) {
  if (State().logged.insert(what).second) Log::Warning(what);
}

/// Both fonts at one pixel size; primary is null when text cannot be drawn at all.
FontPair Fonts(int size) {
  FontState& st = State();
  if (!st.started && !st.failed) {
    if (TTF_WasInit() || TTF_Init() == 0) st.started = true;
    else st.failed = true;
    if (st.failed) LogOnce(std::string("UI text is off: the font library did not start: ") + TTF_GetError());
  }
  if (!st.started) return {};
  auto it = st.bySize.find(size);
  if (it != st.bySize.end()) return it->second;
  FontPair p;
  p.primary = TTF_OpenFont(st.primaryFile.c_str(), size);
  if (!p.primary) LogOnce("UI font missing: " + st.primaryFile + " (" + TTF_GetError() + "); labels draw nothing");
  p.fallback = TTF_OpenFontIndex(st.fallbackFile.c_str(), size, 0);
  if (!p.fallback) LogOnce("UI fallback font missing: " + st.fallbackFile + " (" + TTF_GetError() + ")");
  // Callers test only primary before drawing, so a fallback on its own would never be used and is
  // closed at once.
  if (!p.primary && p.fallback) {
    TTF_CloseFont(p.fallback);
    p.fallback = nullptr;
  }
  st.bySize[size] = p;
  return p;
}

/// Decodes one code point; a broken sequence gives U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xE4 shifted right by 4 is 0xE, so 3 bytes. A stray
  // continuation byte such as 0x80 fits no pattern and gives 0.
  int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload: for length 3 it is 0x0F, so E4 B8 AD starts as 4,
  // grows to 0x138 and ends as 0x4E2D.
  char32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 0x2) {
      // Only the lead byte is skipped, so E4 41 42 gives U+FFFD and then still "A" and "B".
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

struct Run {
  TTF_Font* font;
  std::string text;
  int width = 0;
};
struct Line {
  std::vector<Run> runs;
  int width = 0;
};

/// Splits the text into lines and each line into runs of one font, choosing per glyph.
std::vector<Line> Layout(std::string_view text, const FontPair& f) {
  // There is one line from the start and each '\n' adds another, so "a\n" has two, the last
  // without runs.
  std::vector<Line> lines(1);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t from = i;
    char32_t cp = NextCodePoint(text, i);
    if (cp == '\n') {
      lines.emplace_back();
      continue;
    }
    TTF_Font* font = f.primary;
    // A glyph that neither font has stays with the primary.
    if (f.fallback && !TTF_GlyphIsProvided32(f.primary, cp) && TTF_GlyphIsProvided32(f.fallback, cp)) font = f.fallback;
    auto& runs = lines.back().runs;
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}, 0});
    // Broken bytes are replaced by an encoded U+FFFD; a U+FFFD that really stands in the text is
    // copied.
    if (cp == 0xFFFD && text.substr(from, i - from) != "\xEF\xBF\xBD") runs.back().text += "\xEF\xBF\xBD";
    else runs.back().text.append(text.substr(from, i - from));
  }
  for (auto& line : lines)
    for (auto& run : line.runs) {
      int w = 0, h = 0;
      TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
      run.width = w;
      line.width += w;
    }
  return lines;
}

}  // namespace

void SetFontFiles(std::string primary, std::string fallback) {
  // The cached pairs come from the old files, so they must be closed before the names change.
  // Clearing the log lets the new files report their own problems.
  CloseFonts();
  State().primaryFile = std::move(primary);
  State().fallbackFile = std::move(fallback);
  State().logged.clear();
  ++State().revision;
}

int FontRevision() { return State().revision; }

Vec2 MeasureText(std::string_view utf8, int pixelSize) {
  if (utf8.empty() || pixelSize <= 0) return {};
  FontPair f = Fonts(pixelSize);
  if (!f.primary) return {};
  auto lines = Layout(utf8, f);
  int w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  // The taller font sets the spacing even for text in one font: with skips of 20 and 24, three
  // lines are 72 high.
  int skip = std::max(TTF_FontLineSkip(f.primary), f.fallback ? TTF_FontLineSkip(f.fallback) : 0);
  return {static_cast<float>(w), static_cast<float>(skip * static_cast<int>(lines.size()))};
}

SDL_Surface* RenderText(std::string_view utf8, int pixelSize, TextAlign align) {
  if (utf8.empty() || pixelSize <= 0) return nullptr;
  FontPair f = Fonts(pixelSize);
  if (!f.primary) return nullptr;
  auto lines = Layout(utf8, f);
  // The larger ascent sets the common baseline: with ascents of 30 and 24, runs of the second font
  // start 6 pixels lower.
  int ascent = std::max(TTF_FontAscent(f.primary), f.fallback ? TTF_FontAscent(f.fallback) : 0);
  int skip = std::max(TTF_FontLineSkip(f.primary), f.fallback ? TTF_FontLineSkip(f.fallback) : 0);
  int width = 0;
  for (auto& l : lines) width = std::max(width, l.width);
  // Text made only of line breaks has no width and so gives no surface.
  if (width <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, skip * static_cast<int>(lines.size()), 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  // Transparent white rather than black, so that filtering at glyph edges brings in no dark
  // fringe.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    // For a surface 100 wide and a line of 60, x starts at 0, 20 or 40.
    int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (width - line.width) / 2 : width - line.width;
    for (const Run& run : line.runs) {
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white)) {
        // Runs of the two fonts share one baseline.
        SDL_Rect at{x, static_cast<int>(li) * skip + ascent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
        // Copies colour and alpha as they are instead of blending them into the background.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, out, &at);
        SDL_FreeSurface(glyphs);
      }
      // Advances even when the run could not be rendered, so later runs keep their measured
      // places.
      x += run.width;
    }
  }
  return out;
}

// Closes the fonts while the library is still running, then resets both flags so that the next use
// starts it afresh.
void CloseFonts() {
  FontState& st = State();
  for (auto& [size, p] : st.bySize) {
    if (p.primary) TTF_CloseFont(p.primary);
    if (p.fallback) TTF_CloseFont(p.fallback);
  }
  st.bySize.clear();
  if (st.started) TTF_Quit();
  st.started = false;
  st.failed = false;
}

}  // namespace engine::ui
