/*
 * Binds the level layer's component classes to the text names under which a ComponentRegistry
 * knows them. One call fills the registry passed in; nothing is kept here, and the template
 * argument decides which class stands behind each name.
 */
#include "level/level_types.hpp"

#include "engine/content/component_registry.hpp"
#include "level/bgm_group.hpp"
#include "level/finger_guide.hpp"
#include "level/finish_ui.hpp"
#include "level/game_controller.hpp"
#include "level/go_ahead.hpp"
#include "level/guide_button.hpp"
#include "level/level_controller.hpp"
#include "level/level_eight.hpp"
#include "level/level_five.hpp"
#include "level/level_four.hpp"
#include "level/level_nine.hpp"
#include "level/level_one.hpp"
#include "level/level_seven.hpp"
#include "level/level_six.hpp"
#include "level/level_ten.hpp"
#include "level/level_three.hpp"
#include "level/level_two.hpp"
#include "level/sound_zones.hpp"
#include "level/ui_controller.hpp"
#include "level/ui_tweener.hpp"
#include "level/zone_controller.hpp"

namespace dino {

void RegisterLevelComponentTypes(engine::ComponentRegistry& r) {
  // The string and the template argument are independent: the compiler does not check that they
  // agree, so renaming a class leaves its registered name as it was, and a misspelt name still
  // builds. A new component needs its header among the includes above as well as its own line
  // here.
  r.Register<BGM>("BGM");
  r.Register<BgmGroup>("BgmGroup");
  r.Register<CheerZone>("CheerZone");
  r.Register<FingerGuideClick>("FingerGuideClick");
  r.Register<FingerGuideSlide>("FingerGuideSlide");
  r.Register<FinishUI>("FinishUI");
  r.Register<GameController>("GameController");
  r.Register<GoAhead>("GoAhead");
  r.Register<GuideButton>("GuideButton");
  r.Register<LevelController>("LevelController");
  r.Register<LevelFive>("LevelFive");
  r.Register<LevelFour>("LevelFour");
  r.Register<LevelNine>("LevelNine");
  r.Register<LevelOne>("LevelOne");
  r.Register<LevelSeven>("LevelSeven");
  r.Register<LevelEight>("LevelEight");
  r.Register<LevelTen>("LevelTen");
  r.Register<LevelSix>("LevelSix");
  r.Register<LevelThree>("LevelThree");
  r.Register<LevelTwo>("LevelTwo");
  r.Register<UIController>("UIController");
  r.Register<UITweener>("UITweener");
  r.Register<WallSound>("WallSound");
  r.Register<ZoneBgm>("ZoneBgm");
  r.Register<ZoneController>("ZoneController");
  r.Register<ZoneSound>("ZoneSound");
}

}  // namespace dino
