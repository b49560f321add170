#pragma once
#include <string>
#include <string_view>

#include "engine/object/math.hpp"

struct SDL_Surface;

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

/// Text is set in DejaVu Sans; each glyph it lacks (Chinese, Japanese, Korean) comes from WenQuanYi
/// Micro Hei. Missing font files are logged once and the text is not drawn.
void SetFontFiles(std::string primary, std::string fallback);
/// White text on transparent pixels, lines split at '\n' and aligned; the caller frees the surface.
/// nullptr for empty text or when no font can be opened.
SDL_Surface* RenderText(std::string_view utf8, int pixelSize, TextAlign align);
/// The size RenderText would give, in pixels; (0, 0) without fonts.
Vec2 MeasureText(std::string_view utf8, int pixelSize);
/// Grows whenever the font files change, so that drawn text is drawn again.
int FontRevision();
/// Closes every open font (the UI system does this when it goes).
void CloseFonts();

}  // namespace engine::ui
