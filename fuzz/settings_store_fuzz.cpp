// Opens arbitrary bytes as the settings file and reads and writes through it: a damaged or foreign
// file must be moved aside or read as far as it can be, never crash the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/log/log.hpp"
#include "engine/store/settings_store.hpp"
#include "fuzz_engine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetConsoleOutput(false);
  auto dir = fuzz::ScratchDir() / "store";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto file = dir / "settings.db";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::SettingsStore store;
  store.Open(file);
  for (const char* key : {"level", "driver", "volume", "unlocked"}) {
    store.GetInt(key);
    store.GetFloat(key);
    store.GetString(key);
    store.HasKey(key);
  }
  store.SetInt("level", 2);
  store.GetInt("level");
  store.Close();
  return 0;
}
