#include "engine/scene/engine_systems.hpp"

#include "engine/scene/engine.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<TweenSystem>());
}

}  // namespace engine
