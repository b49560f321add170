/*
 * Fills in this sea boss's clip names at construction and adds its struggle animation to the
 * fields that sea bosses share.
 */
#include "dinosaurs/ichthyosaur.hpp"

namespace dino {

Ichthyosaur::Ichthyosaur() {
  clips.swimLoop = "yu_swim";
  clips.roar = "vo_yu_roar01";
  clips.hitCries = {"vo_yu_hit01", "vo_yu_hit02", "vo_yu_hit03", "vo_yu_hit04"};
  clips.defeatVoice = "vo_yu_waste";
  clips.tailSwing = "vo_yu_shout01";
}

void Ichthyosaur::Describe(engine::Fields<Ichthyosaur>& f) {
  DescribeSeaBoss(f);
  f.Add("struggle", &Ichthyosaur::struggle);
}

}  // namespace dino
