/*
 * Declares a driver's button that works with two skeletons: its own, found in Awake, which shows
 * the chosen state, and `driver`, which celebrates when play is pressed.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

class DriverSelect;

/// One driver's button on the driver screen; chosen, it lights up and stores its id.
class DriverIcon : public engine::Component {
public:
  std::string blue = "blue", yellow = "yellow";
  // Must equal the icon's position in the screen's `driverIcons`: Select compares it with the
  // chosen position, and the play press looks the icon up by position.
  int index = 0;
  std::string driverID;  ///< "driver" and the driver's number from 1
  // Active while the driver is not chosen.
  engine::Handle<engine::GameObject> mask;
  engine::Handle<DriverSelect> ds;
  std::vector<std::string> buttonRoleSounds;
  engine::Handle<engine::SkeletonAnimation> driver;
  // Played on `driver` by Celebrate: `victory` once, then `idleWink` looping.
  std::string idleWink = "01-idle-wink", victory = "02-victory";

  static void Describe(engine::Fields<DriverIcon>& f) {
    f.Add("blue", &DriverIcon::blue).Add("yellow", &DriverIcon::yellow).Add("index", &DriverIcon::index);
    f.Add("driverID", &DriverIcon::driverID).Add("mask", &DriverIcon::mask).Add("ds", &DriverIcon::ds);
    f.Add("buttonRoleSounds", &DriverIcon::buttonRoleSounds).Add("driver", &DriverIcon::driver);
    f.Add("idleWink", &DriverIcon::idleWink).Add("victory", &DriverIcon::victory);
  }

  void Awake() override;
  void Start() override;
  void SetChosen(bool chosen);
  void Celebrate();

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace dino
