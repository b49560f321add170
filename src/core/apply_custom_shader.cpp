#include "core/apply_custom_shader.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/renderer.hpp"

namespace dino {

void ApplyCustomShader::Start() {
  std::vector<engine::Renderer*> renderers = gameObject().GetComponents<engine::Renderer>();
  // Every name is recorded before the first shader is replaced.
  _ShaderNames.clear();
  for (engine::Renderer* r : renderers) _ShaderNames.push_back(r->material.shader);
  for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->material.SetShader(_ShaderNames[i]);
}

}  // namespace dino
