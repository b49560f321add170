/*
 * Drives the physics worlds of the active and the persistent scene through each fixed step, and
 * names the physics components for content. Project settings are loaded when the system is
 * constructed; after that, each step first simulates and queues events, then delivers them.
 */
#include "engine/physics/physics_system.hpp"

#include "engine/content/component_registry.hpp"
#include "engine/content/project_settings.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

PhysicsSystem::PhysicsSystem() { Physics2D::LoadSettings(ProjectSettings::Get()); }

void PhysicsSystem::PhysicsStep(float dt) {
  auto& sm = SceneManager::Get();
  // Both worlds step before any handler runs, so a handler sees one consistent moment.
  PhysicsWorld* worlds[] = {sm.active().FindExtension<PhysicsWorld>(), sm.persistent().FindExtension<PhysicsWorld>()};
  // A scene without a physics world gives a null entry, skipped in both loops.
  for (PhysicsWorld* w : worlds)
    if (w) w->Step(dt);
  // The active scene's events are delivered before the persistent scene's.
  for (PhysicsWorld* w : worlds)
    if (w) w->Dispatch();
}

void RegisterPhysicsComponentTypes(ComponentRegistry& r) {
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<ChainCollider2D>("ChainCollider2D");
  r.Register<CircleCollider2D>("CircleCollider2D");
  r.Register<DistanceJoint2D>("DistanceJoint2D");
  r.Register<EdgeCollider2D>("EdgeCollider2D");
  r.Register<FixedJoint2D>("FixedJoint2D");
  r.Register<HingeJoint2D>("HingeJoint2D");
  r.Register<PolygonCollider2D>("PolygonCollider2D");
  r.Register<Rigidbody2D>("Rigidbody2D");
  r.Register<SpringJoint2D>("SpringJoint2D");
  r.Register<WheelJoint2D>("WheelJoint2D");
}

}  // namespace engine
