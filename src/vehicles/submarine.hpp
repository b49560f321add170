#pragma once
#include "vehicles/vehicle.hpp"

namespace dino {

/// The submarine of the sea levels; its swimming, holds and lights come with the vehicles.
class Submarine : public Vehicle {
public:
  static void Describe(engine::Fields<Submarine>& f) { DescribeVehicle(f); }
};

}  // namespace dino
