/*
 * Checks shader names against the built-in ones and fills a material from JSON. Reading writes
 * into the given material key by key, so fields absent from the JSON keep their values, and a read
 * that fails partway leaves the earlier changes in place.
 */
#include "engine/render/material.hpp"

#include "engine/content/json.hpp"
#include "engine/log/log.hpp"

namespace engine {

bool Material::ShaderExists(const std::string& name) { return name == kSpriteShader || name == kCircleFadeShader; }

bool Material::SetShader(const std::string& name) {
  if (!ShaderExists(name)) {
    Log::Warning("No shader '" + name + "'; the material keeps '" + shader + "'");
    return false;
  }
  shader = name;
  return true;
}

std::string FieldTraits<Material>::Read(const Json& j, Material& v, ReadContext& ctx) {
  if (!j.is_object()) return "expected a material object, got " + fields_detail::TypeName(j);
  for (auto& [key, value] : j.items()) {
    std::string err;
    if (key == "shader") {
      err = FieldTraits<std::string>::Read(value, v.shader, ctx);
      // An empty name passes here, though SetShader refuses it: content may ask for a material
      // that draws nothing.
      if (err.empty() && !v.shader.empty() && !Material::ShaderExists(v.shader)) err = "no shader '" + v.shader + "'";
    } else if (key == "color") {
      err = ReadColor(value, v.color);
    } else if (key == "floats") {
      if (!value.is_object()) {
        err = "expected an object of numbers";
      } else {
        for (auto& [name, number] : value.items()) {
          // Returns directly because the message already starts with "floats: ", which the common
          // exit below would add a second time.
          if (!number.is_number()) return "floats: '" + name + "' is not a number";
          v.floats[name] = number.get<float>();
        }
      }
    } else {
      err = "unknown material field '" + key + "'";
    }
    if (!err.empty()) return key + ": " + err;
  }
  return {};
}

}  // namespace engine
