/*
 * Connects the names used in content with the C++ component types of the player's vehicles.
 */
#include "vehicles/vehicle_types.hpp"

#include "engine/content/component_registry.hpp"
#include "vehicles/arm.hpp"
#include "vehicles/bullet.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/camera_follow.hpp"
#include "vehicles/car.hpp"
#include "vehicles/car_parts.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

// Content finds a type by the quoted string, so changing one breaks the content that uses it. Each
// name must be unique across the whole registry, because registering a name twice is reported as a
// clash.
void RegisterVehicleComponentTypes(engine::ComponentRegistry& r) {
  r.Register<Arm>("Arm");
  r.Register<Bullet>("Bullet");
  r.Register<CameraController>("CameraController");
  r.Register<CameraFollow>("CameraFollow");
  r.Register<Car>("Car");
  r.Register<CarBody>("CarBody");
  r.Register<CarBumpy>("CarBumpy");
  r.Register<Driver>("Driver");
  r.Register<FrontLight>("FrontLight");
  r.Register<GroundCheck>("GroundCheck");
  r.Register<PlayerController>("PlayerController");
  r.Register<Submarine>("Submarine");
  r.Register<Wheel>("Wheel");
}

}  // namespace dino
