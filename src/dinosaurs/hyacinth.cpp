/*
 * Gives this sea prey its three cry clips at construction.
 */
#include "dinosaurs/hyacinth.hpp"

namespace dino {

Hyacinth::Hyacinth() { clips.cries = {"vo_na_roar01", "vo_na_roar02", "vo_na_roar03"}; }

}  // namespace dino
