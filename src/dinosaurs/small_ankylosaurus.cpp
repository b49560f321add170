/*
 * Drives a small prey that can spin while rolled up. FixedUpdate turns it as long as `rolling` is
 * set; the return to the pursuit ends in StandUp, which stops the spin, and the end of the battle
 * sends it home after a short wait.
 */
#include "dinosaurs/small_ankylosaurus.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/time/time.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s4_sand_footsteprun01", "s4_sand_footsteprun02", "s4_sand_footsteprun03",
                                         "s4_sand_footsteprun04"};
const std::vector<std::string> kCries = {"vo_jia_roar01", "vo_jia_roar02", "vo_jia_roar03"};

}  // namespace

void SmallAnkylosaurus::Describe(engine::Fields<SmallAnkylosaurus>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallAnkylosaurus::idle).Add("eat", &SmallAnkylosaurus::eat).Add("huddle", &SmallAnkylosaurus::huddle);
  f.Add("quake", &SmallAnkylosaurus::quake).Add("sway", &SmallAnkylosaurus::sway);
  f.Add("victory", &SmallAnkylosaurus::victory).Add("run", &SmallAnkylosaurus::run);
  f.Add("rollSpeed", &SmallAnkylosaurus::rollSpeed).Add("rollForward", &SmallAnkylosaurus::rollForward);
  f.Add("rolling", &SmallAnkylosaurus::rolling);
}

void SmallAnkylosaurus::OnInit() {
  PreyController::OnInit();
  HearFootsteps(kSteps);
}

void SmallAnkylosaurus::FixedUpdate() {
  if (!rolling) return;
  // At a rollSpeed of 180 and a fixed step of 0.02 seconds, each step turns it 3.6 degrees.
  const float turn = static_cast<float>(rollSpeed) * engine::Time::fixedDelta;
  transform().SetRotation(transform().rotation() + (rollForward ? turn : -turn));
}

void SmallAnkylosaurus::OnHidden() { SetAnimation(quake, true); }

void SmallAnkylosaurus::OnEndBattle() {
  rollForward = false;
  StartRoutine(RunHomeLater());
}

// The wait needs a routine of its own because OnEndBattle returns at once.
engine::Routine SmallAnkylosaurus::RunHomeLater() {
  co_await engine::Seconds{1.1};
  RunHomeHappy(run, "vo_jia_hug", victory, idle);
}

void SmallAnkylosaurus::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

// The caller's callback is dropped and StandUp runs in its place, so nothing may depend on that
// callback being called.
void SmallAnkylosaurus::ReturnToPursuit(std::function<void()>) {
  engine::Handle<SmallAnkylosaurus> self(this);
  PreyController::ReturnToPursuit([self] {
    if (SmallAnkylosaurus* me = self.get()) me->StandUp();
  });
  SetAnimation(run, true);
}

void SmallAnkylosaurus::StandUp() {
  // The spin must end before the rotation is reset, or the next fixed step would tilt the prey
  // again.
  rolling = false;
  ClearAnimation();
  SetAnimation(idle, true);
  transform().SetRotation(0);
}

// Without a skeleton it returns 0, so a caller that waits for the result goes on at once. A huddle
// of 1.5 seconds starts at 1.5 and runs down to 0.
float SmallAnkylosaurus::Uncurl() {
  Face(true);
  engine::SkeletonAnimation* s = skeleton.get();
  if (!s) return 0;
  const float length = s->Duration(huddle);
  if (engine::TrackEntry* entry = s->SetAnimation(0, huddle, false)) {
    entry->time = length;
    entry->timeScale = -1;
  }
  return length;
}

}  // namespace dino
