#include "dinosaurs/dinosaur_types.hpp"

#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "engine/content/component_registry.hpp"

namespace dino {

// The bases serve as stand-in creatures in test scenes until the species are placed.
void RegisterDinosaurComponentTypes(engine::ComponentRegistry& r) {
  r.Register<BossController>("BossController");
  r.Register<PreyController>("PreyController");
  r.Register<SupporterController>("SupporterController");
}

}  // namespace dino
