#include "vehicles/vehicle_types.hpp"

#include "engine/content/component_registry.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

void RegisterVehicleComponentTypes(engine::ComponentRegistry& r) {
  r.Register<CameraController>("CameraController");
  r.Register<Car>("Car");
  r.Register<PlayerController>("PlayerController");
  r.Register<Submarine>("Submarine");
}

}  // namespace dino
