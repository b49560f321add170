/*
 * Sets up the shared sea boss with this species' sound clips and two trait switches, and adds two
 * animation settings to those the base describes.
 */
#include "dinosaurs/mosasaurus.hpp"

namespace dino {

Mosasaurus::Mosasaurus() {
  clips.swimLoop = "cang_swim";
  clips.roar = "vo_cang_roar";
  clips.hitCries = {"vo_cang_hit01", "vo_cang_hit02", "vo_cang_hit03", "vo_cang_hit04"};
  clips.defeatVoice = "vo_cang_waste";
  clips.tailSwing = "cang_tail";
  traits.rushOnMiss = true;
  traits.sharedTarget = true;
}

void Mosasaurus::Describe(engine::Fields<Mosasaurus>& f) {
  DescribeSeaBoss(f);
  f.Add("struggle", &Mosasaurus::struggle).Add("defeat", &Mosasaurus::defeat);
}

}  // namespace dino
