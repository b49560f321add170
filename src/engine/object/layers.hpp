#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The 32 named object layers; the project file names the game's own.
class Layers {
public:
  static constexpr int kCount = 32;
  /// -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static void Define(int layer, std::string name);
  static void ResetToDefaults();
  static constexpr unsigned Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
};

}  // namespace engine
