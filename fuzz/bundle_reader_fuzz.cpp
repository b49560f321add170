// Opens arbitrary bytes as an asset bundle and reads every entry it lists, then its scene the way
// the game does: damaged archives and entries must give errors, not crashes or huge allocations.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/content/asset_bundle.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/scene/scene.hpp"
#include "fuzz_engine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartEngine();
  auto file = fuzz::ScratchDir() / "input.unity3d";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  std::string error;
  auto bundle = engine::AssetBundle::LoadFromFile(file, error);
  if (!bundle) return 0;
  const auto& source = bundle->source();
  for (const std::string& path : source.List("", "")) {
    std::string why;
    source.ReadChecked(path, why);
  }
  for (const std::string& path : source.List("scenes", ".json")) {
    std::string name = path.substr(7, path.size() - 7 - 5);
    engine::Scene scratch("fuzz");
    engine::ContentReader::BuildScene(name, scratch, error, &source);
  }
  return 0;
}
