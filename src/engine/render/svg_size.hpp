#pragma once
#include <string>

namespace engine {

/// An SVG document's own size in pixels, read from the width, height and view box of its root
/// element, as the decoder would draw it at its own size (96 dots per inch, rounded up). False when
/// the root element does not settle it without drawing (no root, relative or unknown units, a side
/// missing with no view box): the caller then asks the decoder.
bool ReadSvgSize(const std::string& text, int& width, int& height);

}  // namespace engine
