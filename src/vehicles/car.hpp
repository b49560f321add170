#pragma once
#include "vehicles/vehicle.hpp"

namespace dino {

/// The car of the land levels. Driving, braking and its sounds come with the vehicles; the level's
/// music zones only tell it what ground it is on.
class Car : public Vehicle {
public:
  bool onSand = false;
  static void Describe(engine::Fields<Car>& f) { DescribeVehicle(f); }
  virtual void SetOnSand(bool sand) { onSand = sand; }
};

}  // namespace dino
