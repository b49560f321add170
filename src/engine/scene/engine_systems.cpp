#include "engine/scene/engine_systems.hpp"

#include "engine/camera/camera_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<CameraSystem>());
  engine.AddSystem(std::make_unique<RenderSystem>(engine));
}

}  // namespace engine
