/*
 * Fills a registry with the engine's component types and then those of each game folder, and tells
 * whether doing so added a name clash.
 */
#include "app/game_types.hpp"

#include "core/component_types.hpp"
#include "dinosaurs/dinosaur_types.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/scene/engine_types.hpp"
#include "environment/environment_types.hpp"
#include "level/level_types.hpp"
#include "menus/menu_types.hpp"
#include "promotion/promotion_types.hpp"
#include "vehicles/vehicle_types.hpp"

namespace dino {

bool RegisterGameTypes(engine::ComponentRegistry& r) {
  // Only growth counts, so clashes from before the call do not fail it: 2 before and 2 after gives
  // true, 2 before and 3 after gives false.
  const std::size_t clashesBefore = r.duplicates().size();
  engine::RegisterEngineComponentTypes(r);
  RegisterCoreComponentTypes(r);
  RegisterVehicleComponentTypes(r);
  RegisterDinosaurComponentTypes(r);
  RegisterEnvironmentComponentTypes(r);
  RegisterLevelComponentTypes(r);
  RegisterMenuComponentTypes(r);
  RegisterPromotionComponentTypes(r);
  // The registry has logged each clash with the type's name.
  return r.duplicates().size() == clashesBefore;
}

bool RegisterGameTypes() {
  static const bool clean = RegisterGameTypes(engine::ComponentRegistry::Get());
  return clean;
}

}  // namespace dino
