#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

class VehicleSelect;

/// A car preview on the vehicle screen knocks when it lands on the stage's edge after a hop.
class CarSelectBump : public engine::Component {
public:
  engine::Handle<VehicleSelect> vehicleSelect;  ///< the screen, found when first active
  std::vector<std::string> bumpClips{"car_bump1", "car_bump2", "car_bump3"};

  static void Describe(engine::Fields<CarSelectBump>& f) { f.Add("bumpClips", &CarSelectBump::bumpClips); }

  void OnEnable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace dino
