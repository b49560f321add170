#include "core/base_halo.hpp"

namespace dino {

void BaseHalo::Play() {
  // Only the upper layer's loop is queued looping.
  if (engine::SkeletonAnimation* upper = haloUpper.get()) {
    upper->SetAnimation(0, appear, false);
    upper->AddAnimation(0, loop, true, 0);
    upper->AddAnimation(0, disappear, false, 0);
  }
  if (engine::SkeletonAnimation* lower = haloLower.get()) {
    lower->SetAnimation(0, appear, false);
    lower->AddAnimation(0, loop, false, 0);
    lower->AddAnimation(0, disappear, false, 0);
  }
}

}  // namespace dino
