#include "engine/scene/engine_systems.hpp"

#include "engine/input/input_system.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<UISystem>());
}

}  // namespace engine
