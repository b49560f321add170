/*
 * Checks ReadSvgSize, which takes a picture's size from its SVG text, against the surface
 * SDL_image draws from the same text. One test feeds it hand-written root elements, including some
 * it must decline; the other walks the .svg files under the art folder. In both, the decoder's
 * width and height are the expected values.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/svg_size.hpp"

using engine::ReadSvgSize;

namespace {

// Reads the bytes as they are on disk; a file that can't be opened gives an empty string, not an
// error.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The size the decoder gives a document drawn at its own size: what the reader must agree with.
bool DecodedSize(const std::string& text, int& w, int& h) {
  // The stream points into text without copying it, so text must outlive the load. The 1 passed to
  // IMG_Load_RW makes it close the stream, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) return false;
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  return true;
}

// Starts with the ">" that each root in the case table leaves open.
const char* kBody = R"(><rect x="1" y="1" width="30" height="20" fill="#f80"/></svg>)";

TEST(SvgSizeTest, RootElementSizesAgreeWithTheDecoder) {
  struct Case {
    const char* root;
    bool read;  // settled without drawing
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32")", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40.5" height="20.2" viewBox="0 0 10 5")", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 80")", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5,-5, 50,25")", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" viewBox="0 0 30 60")", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width='72pt' height='1in')", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width = "50px" height="25px")", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 64 48")", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64")", false},
  };
  for (const Case& c : cases) {
    std::string text = std::string(c.root) + kBody;
    int w = 0, h = 0, dw = 0, dh = 0;
    ASSERT_EQ(ReadSvgSize(text, w, h), c.read) << c.root;
    // A declined document has no size to compare, so the decoder isn't asked.
    if (!c.read) continue;
    ASSERT_TRUE(DecodedSize(text, dw, dh)) << c.root;
    EXPECT_EQ(w, dw) << c.root;
    EXPECT_EQ(h, dh) << c.root;
  }
  int w = 0, h = 0;
  EXPECT_FALSE(ReadSvgSize("<svg this is not", w, h));
  EXPECT_FALSE(ReadSvgSize("<png/>", w, h));
}

TEST(SvgSizeTest, EveryPictureOfTheGameReadsAsTheDecoderDrawsIt) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(DC_ASSET_DIR) / "art")) {
    if (entry.path().extension() != ".svg") continue;
    std::string text = Read(entry.path());
    int w = 0, h = 0, dw = 0, dh = 0;
    ASSERT_TRUE(ReadSvgSize(text, w, h)) << entry.path();
    ASSERT_TRUE(DecodedSize(text, dw, dh)) << entry.path();
    EXPECT_EQ(w, dw) << entry.path();
    EXPECT_EQ(h, dh) << entry.path();
    ++checked;
  }
  // Without this, a folder with no .svg files would pass with nothing compared.
  EXPECT_GT(checked, 0);
}

}  // namespace
