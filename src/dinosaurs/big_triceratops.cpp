/*
 * Gives the supporter its voices and animations on top of the moves of SupporterController, and
 * plays its charge at the totem pole. Show starts a run over a fixed distance, and the end of that
 * tween calls CrashIntoTotems, which looses the pieces and starts the dizzy animations. No
 * collision is tested, so the place where the supporter stands beforehand decides whether the
 * crash fits the pole.
 */
#include "dinosaurs/big_triceratops.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

const std::vector<std::string> kPainVoices = {"vo_san8_dizzy01", "vo_san8_dizzy02", "vo_san8_dizzy03"};
const std::vector<std::string> kWalkSteps = {"xl4_sand_footstep01", "xl4_sand_footstep02", "xl4_sand_footstep03",
                                             "xl4_sand_footstep04"};
const std::vector<std::string> kRunSteps = {"xl4_sand_footsteprun01", "xl4_sand_footsteprun02",
                                            "xl4_sand_footsteprun03", "xl4_sand_footsteprun04"};
constexpr const char* kYell = "vo_sand_yell";
constexpr const char* kDizzyLoop = "vo_san8_dizzy_stay";

}  // namespace

void BigTriceratops::Describe(engine::Fields<BigTriceratops>& f) {
  DescribeSupporter(f);
  f.Add("idle", &BigTriceratops::idle).Add("walk", &BigTriceratops::walk).Add("run", &BigTriceratops::run);
  f.Add("gasp", &BigTriceratops::gasp).Add("yell", &BigTriceratops::yell).Add("runbump", &BigTriceratops::runbump);
  f.Add("dizzy", &BigTriceratops::dizzy).Add("beattacked", &BigTriceratops::beattacked);
  f.Add("totems", &BigTriceratops::totems);
}

void BigTriceratops::OnInit() {
  SupporterController::OnInit();
  HearFootsteps(kWalkSteps, kRunSteps);
}

void BigTriceratops::EnterPursuit(engine::Vec3 target, float) { RunInAfterYell(target, kYell, run); }

void BigTriceratops::StopRunning() {
  SupporterController::StopRunning();
  SetAnimation(idle, true);
}

void BigTriceratops::Hop(float duration) {
  SupporterController::Hop(duration);
  // Cancels a recovery begun by Act before the hop's animations are set. The walk loops, so idle
  // is queued with the hop's duration as its delay.
  CancelRecovery();
  SetAnimation(walk, true);
  AddAnimation(idle, true, duration);
}

void BigTriceratops::KnockBack(float distance) {
  SupporterController::KnockBack(distance);
  PlayOn(&gameObject(), PickOne(kPainVoices));
  SetAnimation(beattacked, false);
  AddAnimation(gasp, true);
}

void BigTriceratops::Act() { StartRecovery(idle); }

void BigTriceratops::OnEndBattle() {
  PlayOn(&gameObject(), "vo_san8_victory");
  SetAnimation(yell, false);
  AddAnimation(idle, true);
}

void BigTriceratops::Show() {
  SupporterController::Show();
  PlayShared(kYell);
  SetAnimation(runbump, true);
  engine::Handle<BigTriceratops> self(this);
  // The move is relative: from x -5 it ends at 12.5, at an even 8.75 units per second, with y and
  // z unchanged. Moving the supporter's start in the scene moves the crash by the same amount.
  engine::tweens::Move(&gameObject(), {17.5f, 0, 0}, 2)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([self] {
        if (BigTriceratops* me = self.get()) me->CrashIntoTotems();
      });
}

void BigTriceratops::CrashIntoTotems() {
  SetAnimation(dizzy, false);
  AddAnimation(gasp, true);
  // The upper bound is left out, so the draw is 0 or 1 and each voice has an even chance.
  PlayShared(engine::Random::Range(0, 2) == 0 ? "dizzy01" : "dizzy02");
  PlayOn(&gameObject(), "sand_dizzy");
  const engine::Vec3 at = transform().position();
  for (const auto& handle : totems) {
    engine::Rigidbody2D* piece = handle.get();
    if (!piece) continue;
    piece->SetSimulated(true);
    engine::Vec3 from = piece->transform().position();
    // Pushes the piece away from the supporter with an added lift of 1. With the supporter at (10,
    // 0) and a piece at (12, 1), the sum is (2, 2) and the force (5, 5). The offset is not
    // normalised, so a piece farther away is pushed harder.
    piece->AddForce((engine::Vec2{from.x - at.x, from.y - at.y} + engine::Vec2{0, 1}) * 2.5f);
  }
  StartDizzyLoopLater(1.6f, kDizzyLoop);
}

}  // namespace dino
