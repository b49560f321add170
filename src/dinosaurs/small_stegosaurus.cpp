/*
 * Fills PreyController's hooks for one prey: footsteps from the start, a trembling loop once
 * hidden, a run home after the battle and a flight with its own animation.
 */
#include "dinosaurs/small_stegosaurus.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/anim/skeleton_animation.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s4_footsteprun01", "s4_footsteprun02", "s4_footsteprun03", "s4_footsteprun04"};
const std::vector<std::string> kCries = {"vo_jian_roar01", "vo_jian_roar02", "vo_jian_roar03"};

}  // namespace

void SmallStegosaurus::Describe(engine::Fields<SmallStegosaurus>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallStegosaurus::idle).Add("walk", &SmallStegosaurus::walk).Add("run", &SmallStegosaurus::run);
  f.Add("retreat", &SmallStegosaurus::retreat).Add("dizzy", &SmallStegosaurus::dizzy);
  f.Add("escape", &SmallStegosaurus::escape).Add("quake", &SmallStegosaurus::quake);
  f.Add("victory", &SmallStegosaurus::victory);
}

void SmallStegosaurus::OnInit() {
  PreyController::OnInit();
  HearFootsteps(kSteps);
}

void SmallStegosaurus::OnHidden() { SetAnimation(quake, true); }

void SmallStegosaurus::OnEndBattle() { RunHomeHappy(run, "vo_jian_hug", victory, idle); }

// The flag is ignored, so a frightened cry and a calm one draw from the same three clips.
void SmallStegosaurus::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

// Replaces the base's flee step entirely, since the base version is not called; anything added
// there does not reach this prey.
void SmallStegosaurus::OnFleeStep() {
  // Set only when another animation plays, so the escape is not restarted every frame.
  if (skeleton && skeleton->CurrentAnimationName() != escape) SetAnimation(escape, true);
}

}  // namespace dino
