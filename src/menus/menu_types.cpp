#include "menus/menu_types.hpp"

#include "engine/content/component_registry.hpp"
#include "menus/car_select_bump.hpp"
#include "menus/driver_icon.hpp"
#include "menus/driver_select.hpp"
#include "menus/home.hpp"
#include "menus/language_switch.hpp"
#include "menus/level_icon.hpp"
#include "menus/level_select.hpp"
#include "menus/num_lock_view.hpp"
#include "menus/role.hpp"
#include "menus/splash_screen.hpp"
#include "menus/start_title.hpp"
#include "menus/title_anim.hpp"
#include "menus/title_fish.hpp"
#include "menus/title_loop.hpp"
#include "menus/vehicle_icon.hpp"
#include "menus/vehicle_prefab.hpp"
#include "menus/vehicle_select.hpp"
#include "menus/water_move.hpp"

namespace dino {

void RegisterMenuComponentTypes(engine::ComponentRegistry& r) {
  r.Register<CarSelectBump>("CarSelectBump");
  r.Register<DriverIcon>("DriverIcon");
  r.Register<DriverSelect>("DriverSelect");
  r.Register<Home>("Home");
  r.Register<LanguageSwitch>("LanguageSwitch");
  r.Register<LevelIcon>("LevelIcon");
  r.Register<LevelSelect>("LevelSelect");
  r.Register<NumLockView>("NumLockView");
  r.Register<Role>("Role");
  r.Register<SplashScreen>("SplashScreen");
  r.Register<StartTitle>("StartTitle");
  r.Register<TitleAnim>("TitleAnim");
  r.Register<TitleFish>("TitleFish");
  r.Register<TitleFlyFish>("TitleFlyFish");
  r.Register<TitleLoop>("TitleLoop");
  r.Register<TitleRole>("TitleRole");
  r.Register<VehicleIcon>("VehicleIcon");
  r.Register<VehiclePrefab>("VehiclePrefab");
  r.Register<VehicleSelect>("VehicleSelect");
  r.Register<WaterMove>("WaterMove");
}

}  // namespace dino
