/*
 * Sets the cry clips, and loops the quake after a cry if one is named.
 */
#include "dinosaurs/sturgeon.hpp"

namespace dino {

Sturgeon::Sturgeon() { clips.cries = {"vo_xun_roar01", "vo_xun_roar02", "vo_xun_roar03"}; }

void Sturgeon::AfterCry() {
  if (!quake.empty()) SetAnimation(quake, true);
}

}  // namespace dino
