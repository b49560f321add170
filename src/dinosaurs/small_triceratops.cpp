/*
 * Fills PreyController's hooks for one prey with its own clips and animations; it leaves the flee
 * step and the return to the pursuit as inherited.
 */
#include "dinosaurs/small_triceratops.hpp"

#include "dinosaurs/creature_sounds.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s4_sand_footsteprun01", "s4_sand_footsteprun02", "s4_sand_footsteprun03",
                                         "s4_sand_footsteprun04"};
const std::vector<std::string> kCries = {"vo_san_roar01", "vo_san_roar02", "vo_san_roar03"};

}  // namespace

void SmallTriceratops::Describe(engine::Fields<SmallTriceratops>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallTriceratops::idle).Add("run", &SmallTriceratops::run).Add("eat", &SmallTriceratops::eat);
  f.Add("fright", &SmallTriceratops::fright).Add("quake", &SmallTriceratops::quake);
  f.Add("victory", &SmallTriceratops::victory);
}

void SmallTriceratops::OnInit() {
  PreyController::OnInit();
  HearFootsteps(kSteps);
}

// The quake loops until another animation is set.
void SmallTriceratops::OnHidden() { SetAnimation(quake, true); }

void SmallTriceratops::OnEndBattle() { RunHomeHappy(run, "vo_san_hug", victory, idle); }

// Frightened or not, it cries with one of the same three clips.
void SmallTriceratops::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

}  // namespace dino
