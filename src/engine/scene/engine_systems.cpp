#include "engine/scene/engine_systems.hpp"

#include "engine/scene/engine.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  (void)engine;
}

}  // namespace engine
