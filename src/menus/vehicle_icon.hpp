#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace dino {

class VehicleSelect;

/// One vehicle's button on the car or boat screen.
class VehicleIcon : public engine::Component {
public:
  int index = 0;
  std::string vehicleID;  ///< stored when chosen: "car1", "boat1", ...
  engine::Handle<engine::UISprite> sr;
  engine::Handle<VehicleSelect> vs;
  engine::Handle<engine::GameObject> lightBackGround, lightWalk, backLight;
  std::string vehicleClip;

  static void Describe(engine::Fields<VehicleIcon>& f) {
    f.Add("index", &VehicleIcon::index).Add("vehicleID", &VehicleIcon::vehicleID).Add("sr", &VehicleIcon::sr);
    f.Add("vs", &VehicleIcon::vs).Add("lightBackGround", &VehicleIcon::lightBackGround);
    f.Add("lightWalk", &VehicleIcon::lightWalk).Add("backLight", &VehicleIcon::backLight);
    f.Add("vehicleClip", &VehicleIcon::vehicleClip);
  }

  void Start() override;
  void OnTap();
  /// Scale 1.1 and the back light when highlighted; scale 1 and no light otherwise.
  void Highlight(bool on);

  bool isActive = false;
};

}  // namespace dino
