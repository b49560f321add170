/*
 * Enters the menu component types in the component registry, one Register call for each, pairing
 * the type with a string. Each string repeats the class name exactly, so renaming a class means
 * looking at its string too. The calls do not depend on one another here and stand in alphabetical
 * order, which makes a gap easy to spot.
 */
#include "menus/menu_types.hpp"

#include "engine/content/component_registry.hpp"
#include "menus/book_dino.hpp"
#include "menus/car_select_bump.hpp"
#include "menus/center_rate.hpp"
#include "menus/confirm_view.hpp"
#include "menus/dinosaur_btn.hpp"
#include "menus/dinosaur_select.hpp"
#include "menus/drag_object.hpp"
#include "menus/driver_icon.hpp"
#include "menus/driver_select.hpp"
#include "menus/go_dinosaur.hpp"
#include "menus/home.hpp"
#include "menus/language_switch.hpp"
#include "menus/level_icon.hpp"
#include "menus/level_select.hpp"
#include "menus/num_lock_view.hpp"
#include "menus/privacy_button.hpp"
#include "menus/privacy_policy.hpp"
#include "menus/quit_app.hpp"
#include "menus/rate.hpp"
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
  r.Register<BookDino>("BookDino");
  r.Register<CarSelectBump>("CarSelectBump");
  r.Register<CenterRate>("CenterRate");
  r.Register<ConfirmView>("ConfirmView");
  // No include above is named after this type; its declaration comes in through one of the other
  // headers.
  r.Register<ContactUs>("ContactUs");
  r.Register<DinosaurBtn>("DinosaurBtn");
  r.Register<DinosaurSelect>("DinosaurSelect");
  r.Register<DragObject>("DragObject");
  r.Register<DragRangeObject>("DragRangeObject");
  r.Register<DriverIcon>("DriverIcon");
  // Its driverIcons field holds handles to DriverIcon, so the two types are used together.
  r.Register<DriverSelect>("DriverSelect");
  r.Register<GoDinosaur>("GoDinosaur");
  // Shares a header with GoDinosaur but is a separate class with its own Describe, so it needs its
  // own entry.
  r.Register<GoDinosaur1>("GoDinosaur1");
  r.Register<Home>("Home");
  r.Register<LanguageSwitch>("LanguageSwitch");
  r.Register<LevelIcon>("LevelIcon");
  // Its levelIcons field refers to LevelIcon components, the type entered just before.
  r.Register<LevelSelect>("LevelSelect");
  r.Register<NumLockView>("NumLockView");
  r.Register<PrivacyButton>("PrivacyButton");
  r.Register<PrivacyPolicy>("PrivacyPolicy");
  r.Register<QuitApp>("QuitApp");
  r.Register<Rate>("Rate");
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
