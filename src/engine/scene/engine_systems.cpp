#include "engine/scene/engine_systems.hpp"

#include "engine/physics/physics_system.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<PhysicsSystem>());
}

}  // namespace engine
