/*
 * Gives a small prey its footsteps, cries, hiding animation and happy run home, and plays its
 * fright when asked. Frighten starts the animations at once and leaves the two voices to a routine
 * whose handle is kept in voices_, so that a repeated fright can replace it.
 */
#include "dinosaurs/small_diplodocus.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/audio/audio_source.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s4_footsteprun01", "s4_footsteprun02", "s4_footsteprun03", "s4_footsteprun04"};
const std::vector<std::string> kCries = {"vo_liang_roar01", "vo_liang_roar02", "vo_liang_roar03"};

}  // namespace

void SmallDiplodocus::Describe(engine::Fields<SmallDiplodocus>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallDiplodocus::idle).Add("walk", &SmallDiplodocus::walk).Add("drink", &SmallDiplodocus::drink);
  f.Add("fright", &SmallDiplodocus::fright).Add("run", &SmallDiplodocus::run).Add("quake", &SmallDiplodocus::quake);
  f.Add("victory", &SmallDiplodocus::victory);
}

void SmallDiplodocus::OnInit() {
  PreyController::OnInit();
  HearFootsteps(kSteps);
}

void SmallDiplodocus::OnHidden() { SetAnimation(quake, true); }

void SmallDiplodocus::OnEndBattle() { RunHomeHappy(run, "vo_liang_hug", victory, idle); }

void SmallDiplodocus::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

void SmallDiplodocus::Frighten() {
  // The one-shot flinch comes first and the quaking loop is queued behind it, so the prey goes on
  // quaking until another animation is set.
  Face(false);
  SetAnimation(fright, false);
  AddAnimation(quake, true);
  // A second fright starts its voices over rather than stacking a second quake cry.
  if (voices_) StopRoutine(voices_);
  voices_ = StartRoutine(FrightenedVoices());
}

// The first clip's length sets the wait, so the quaking cry begins as the frightened one ends.
engine::Routine SmallDiplodocus::FrightenedVoices() {
  engine::AudioSource* source = PlayOn(&gameObject(), "vo_liang_fright");
  // A missing clip gives no source: the quake cry follows at once.
  if (source) co_await engine::Seconds{source->clipLength()};
  // The handle is cleared once the wait is over, so a later Frighten does not try to stop a
  // routine that has nothing left to wait for.
  voices_ = {};
  PlayOn(&gameObject(), "vo_liang_quake");
}

}  // namespace dino
