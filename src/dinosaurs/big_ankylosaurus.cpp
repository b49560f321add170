/*
 * Plays a supporter's animations and voices for pursuit, hops, blows, recovery and victory, and
 * scripts its run to shield the car. Most overrides let the base class act first and then set
 * their own animation. KnockBack and TakeTheVenom both leave it gasping with a dizzy loop due half
 * a second later; Act silences its own source and starts the recovery to idle.
 */
#include "dinosaurs/big_ankylosaurus.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

const std::vector<std::string> kPainVoices = {"vo_jia8_dizzy01", "vo_jia8_dizzy02", "vo_jia8_dizzy03"};
const std::vector<std::string> kWalkSteps = {"xl4_sand_footstep01", "xl4_sand_footstep02", "xl4_sand_footstep03",
                                             "xl4_sand_footstep04"};
const std::vector<std::string> kRunSteps = {"xl4_sand_footsteprun01", "xl4_sand_footsteprun02",
                                            "xl4_sand_footsteprun03", "xl4_sand_footsteprun04"};
constexpr const char* kDizzyLoop = "vo_ci8_dizzy_stay_01";

}  // namespace

void BigAnkylosaurus::Describe(engine::Fields<BigAnkylosaurus>& f) {
  DescribeSupporter(f);
  f.Add("idle", &BigAnkylosaurus::idle).Add("walk", &BigAnkylosaurus::walk).Add("run", &BigAnkylosaurus::run);
  f.Add("gasp", &BigAnkylosaurus::gasp).Add("victory", &BigAnkylosaurus::victory);
  f.Add("pain", &BigAnkylosaurus::pain).Add("beAttacked", &BigAnkylosaurus::beAttacked);
}

void BigAnkylosaurus::OnInit() {
  SupporterController::OnInit();
  HearFootsteps(kWalkSteps, kRunSteps);
}

void BigAnkylosaurus::EnterPursuit(engine::Vec3 target, float) { RunInAfterYell(target, "vo_jia8_yell_out", run); }

void BigAnkylosaurus::StopRunning() {
  SupporterController::StopRunning();
  SetAnimation(idle, true);
}

void BigAnkylosaurus::Hop(float duration) {
  SupporterController::Hop(duration);
  // Dropped before the walk is set, so that a recovery begun by Act does not compete with the
  // hop's animations.
  CancelRecovery();
  SetAnimation(walk, true);
  // The walk loops and has no end of its own, so the idle is queued with the hop's length as its
  // delay: Hop(0.8) passes 0.8.
  AddAnimation(idle, true, duration);
}

void BigAnkylosaurus::KnockBack(float distance) {
  SupporterController::KnockBack(distance);
  PlayOn(&gameObject(), PickOne(kPainVoices));
  SetAnimation(beAttacked, false);
  AddAnimation(gasp, true);
  StartDizzyLoopLater(0.5f, kDizzyLoop);
}

// The dizzy loop on its own source ends with the recovery.
void BigAnkylosaurus::Act() {
  if (auto* own = GetComponent<engine::AudioSource>()) own->Stop();
  StartRecovery(idle);
}

void BigAnkylosaurus::OnEndBattle() {
  PlayOn(&gameObject(), "vo_jian8_victory_03");
  SetAnimation(victory, false);
  AddAnimation(idle, true);
}

void BigAnkylosaurus::ShieldVehicle(float duration) {
  SupporterController::Show();
  PlayShared("vo_jia8_yell");
  SetAnimation(run, true);
  LevelHub* g = Hub();
  const engine::Vec3 at = transform().position();
  // With the car at x 10 it stops at 11.5. Without a hub it keeps its own x, and the tween still
  // runs its full time before the venom strikes.
  const float x = g ? g->GetVehiclePosition().x + 1.5f : at.x;
  engine::Handle<BigAnkylosaurus> self(this);
  // Its own depth, not 0: in our perspective view a change of depth would change its size.
  engine::tweens::Move(&gameObject(), {x, at.y, at.z}, duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        // The handle is resolved when the tween ends, since the object may be gone by then.
        if (BigAnkylosaurus* me = self.get()) me->TakeTheVenom();
      });
}

void BigAnkylosaurus::TakeTheVenom() {
  SetAnimation(pain, false);
  AddAnimation(gasp, true);
  PlayOn(&gameObject(), "vo_jia8_poisoned01");
  StartDizzyLoopLater(0.5f, kDizzyLoop);
}

}  // namespace dino
