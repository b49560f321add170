// Feeds arbitrary text to the content reader as a scene and as a template: it must answer with an
// error or a clean read, never crash, hang or reach Box2D's assertions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/content_reader.hpp"
#include "fuzz_engine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartEngine();
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::ContentReader::Check(text, "fuzz.json", false);
  engine::ContentReader::Check(text, "fuzz.json", true);
  return 0;
}
