#include "dinosaurs/nothosaur.hpp"

namespace dino {

Nothosaur::Nothosaur() {
  clips.swimLoop = "huan_swim";
  clips.roar = "vo_huan_roar";
  clips.hitCries = {"vo_huan_hit01", "vo_huan_hit02", "vo_huan_hit03", "vo_huan_hit04"};
  clips.defeatVoice = "vo_huan_waste";
  clips.tailSwing = "huan_tail";
}

void Nothosaur::Describe(engine::Fields<Nothosaur>& f) {
  DescribeSeaBoss(f);
  f.Add("idle", &Nothosaur::idle).Add("yell2", &Nothosaur::yell2);
}

void Nothosaur::SetPathHold(bool hold) {
  pathHold = hold;
  if (hold) return;
  // Only a move still under way is resumed: a finished one is not run again.
  if (pathTween.IsActive() && !pathTween.IsPlaying()) pathTween.Play();
}

}  // namespace dino
