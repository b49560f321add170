/*
 * Supplies a small prey's footstep and cry clips, its quaking in hiding and its happy run home,
 * leaving the rest to PreyController.
 */
#include "dinosaurs/small_maiasaura.hpp"

#include "dinosaurs/creature_sounds.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s2_sand_footsteprun01", "s2_sand_footsteprun02", "s2_sand_footsteprun03",
                                         "s2_sand_footsteprun04"};
const std::vector<std::string> kCries = {"vo_ci_roar01", "vo_ci_roar02", "vo_ci_roar03"};

}  // namespace

void SmallMaiasaura::Describe(engine::Fields<SmallMaiasaura>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallMaiasaura::idle).Add("run", &SmallMaiasaura::run).Add("play", &SmallMaiasaura::play);
  f.Add("play2", &SmallMaiasaura::play2).Add("scare", &SmallMaiasaura::scare).Add("quake", &SmallMaiasaura::quake);
}

// The base class is initialised first, so the footstep clips are handed to a prey that is already
// set up.
void SmallMaiasaura::OnInit() {
  PreyController::OnInit();
  HearFootsteps(kSteps);
}

void SmallMaiasaura::OnHidden() { SetAnimation(quake, true); }

// This prey has no victory animation of its own; play2 takes that place in the run home.
void SmallMaiasaura::OnEndBattle() { RunHomeHappy(run, "vo_ci_hug", play2, idle); }

void SmallMaiasaura::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

}  // namespace dino
