/*
 * Ties each component class to the name the given registry will know it by; a further type needs
 * its header included here and a Register line of its own.
 */
#include "engine/render/render_types.hpp"

#include "engine/content/component_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

void RegisterRenderComponentTypes(ComponentRegistry& r) {
  r.Register<Camera>("Camera");
  r.Register<LineRenderer>("LineRenderer");
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<SpriteFrames>("SpriteFrames");
  r.Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
