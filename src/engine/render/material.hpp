#pragma once
#include <map>
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"

namespace engine {

/// How a renderer or a camera effect is drawn: a built-in shader by name, a colour that multiplies
/// the tint, and named float values the shader reads ("_Radius"). An empty shader draws nothing.
struct Material {
  std::string shader = kSpriteShader;
  Color color{};
  std::map<std::string, float> floats;

  /// Pictures tinted by vertex colour: what every renderer uses unless told otherwise.
  static constexpr const char* kSpriteShader = "Sprites/Default";
  /// A camera effect: black outside a circle round the screen centre whose radius "_Radius" is in
  /// half screen diagonals (0 or less: all covered; 1 or more: all open), in the material's colour.
  static constexpr const char* kCircleFadeShader = "Screen/CircleFade";

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
  }
  bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }
  /// Re-binds to the built-in shader of that name; false (logged) for a name the engine lacks.
  bool SetShader(const std::string& name);
  static bool ShaderExists(const std::string& name);
};

/// Channel by channel product: a material's colour over a tint.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// In content: {"shader": "Sprites/Default", "color": "#FFFFFF", "floats": {"_Radius": 1.5}}.
template <> struct FieldTraits<Material> {
  static std::string Read(const Json& j, Material& v, ReadContext& ctx);
};

}  // namespace engine
