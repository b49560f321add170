/*
 * Plays the ground animation, or burst followed by disappear, and schedules the splash's own
 * destruction, which happens even when no rig was found.
 */
#include "dinosaurs/green_mucus.hpp"

#include "engine/anim/skeleton_animation.hpp"

namespace dino {

void GreenMucus::Awake() { skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true); }

void GreenMucus::Land(bool onGround) {
  engine::SkeletonAnimation* s = skeleton.get();
  if (onGround) {
    if (s) s->SetAnimation(0, ground, false);
    engine::Destroy(&gameObject(), 1);
    return;
  }
  if (s) {
    s->SetAnimation(0, burst, false);
    s->AddAnimation(0, disappear, false);
  }
  engine::Destroy(&gameObject(), 2);
}

}  // namespace dino
