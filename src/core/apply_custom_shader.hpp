#pragma once
#include <string>
#include <vector>

#include "engine/object/component.hpp"

namespace dino {

/// Re-binds the material of the object's renderer to the engine's shader of the same name when the
/// object starts (content made elsewhere carries only the name).
class ApplyCustomShader : public engine::Component {
public:
  std::vector<std::string> _ShaderNames;

  void Start() override;
};

}  // namespace dino
