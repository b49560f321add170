/*
 * Supplies three cry clips; the behaviour comes from SeaPrey.
 */
#include "dinosaurs/plesiosaurus.hpp"

namespace dino {

Plesiosaurus::Plesiosaurus() { clips.cries = {"vo_she_roar01", "vo_she_roar02", "vo_she_roar03"}; }

}  // namespace dino
