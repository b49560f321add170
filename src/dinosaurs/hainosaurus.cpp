/*
 * Fills in this sea boss's clip names at construction and adds its chase animation to the fields
 * shared by sea bosses.
 */
#include "dinosaurs/hainosaurus.hpp"

namespace dino {

Hainosaurus::Hainosaurus() {
  clips.swimLoop = "nuo_swim";
  clips.roar = "vo_nuo_roar";
  clips.hitCries = {"vo_nuo_hit01", "vo_nuo_hit02", "vo_nuo_hit03", "vo_nuo_hit04"};
  clips.defeatVoice = "vo_nuo_waste";
  clips.tailSwing = "nuo_tail";
}

void Hainosaurus::Describe(engine::Fields<Hainosaurus>& f) {
  DescribeSeaBoss(f);
  f.Add("chase", &Hainosaurus::chase);
}

}  // namespace dino
