/*
 * Fills the sea prey's cry clips with this species' three roars.
 */
#include "dinosaurs/leedsichthys.hpp"

namespace dino {

Leedsichthys::Leedsichthys() { clips.cries = {"vo_li_roar01", "vo_li_roar02", "vo_li_roar03"}; }

}  // namespace dino
