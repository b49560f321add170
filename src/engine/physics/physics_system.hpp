#pragma once
#include "engine/scene/engine.hpp"

namespace engine {

class ComponentRegistry;

/// Steps the active and the persistent scene's physics worlds in the fixed step, then hands the
/// queued contacts to the components.
class PhysicsSystem final : public EngineSystem {
public:
  PhysicsSystem();
  void PhysicsStep(float dt) override;
};

/// Registers the physics component types with the content factory.
void RegisterPhysicsComponentTypes(ComponentRegistry& registry);

}  // namespace engine
