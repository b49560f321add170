/*
 * Gives the supporter its voices and animations on top of the moves of SupporterController, and
 * plays its charge at the tree. Show starts a run of fixed length, and the end of that tween calls
 * TakeTheTree, so the blow is set by time and not by a collision. TakeTheTree then lets the wood
 * go and leaves the supporter gasping.
 */
#include "dinosaurs/big_stegosaurus.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

const std::vector<std::string> kPainVoices = {"vo_jian8_dizzy01", "vo_jian8_dizzy02", "vo_jian8_dizzy03"};
const std::vector<std::string> kWalkSteps = {"xl4_footstep01", "xl4_footstep02", "xl4_footstep03", "xl4_footstep04"};
const std::vector<std::string> kRunSteps = {"xl4_footsteprun01", "xl4_footsteprun02", "xl4_footsteprun03",
                                            "xl4_footsteprun04"};
constexpr const char* kDizzyLoop = "vo_jian8_dizzy_stay";

}  // namespace

void BigStegosaurus::Describe(engine::Fields<BigStegosaurus>& f) {
  DescribeSupporter(f);
  f.Add("idle", &BigStegosaurus::idle).Add("run", &BigStegosaurus::run).Add("walk", &BigStegosaurus::walk);
  f.Add("gasp", &BigStegosaurus::gasp).Add("pain", &BigStegosaurus::pain).Add("yell", &BigStegosaurus::yell);
  f.Add("beAttacked", &BigStegosaurus::beAttacked).Add("woods", &BigStegosaurus::woods);
}

void BigStegosaurus::OnInit() {
  SupporterController::OnInit();
  HearFootsteps(kWalkSteps, kRunSteps);
}

void BigStegosaurus::EnterPursuit(engine::Vec3 target, float) { RunInAfterYell(target, "vo_jian8_yell_out", run); }

void BigStegosaurus::StopRunning() {
  SupporterController::StopRunning();
  SetAnimation(idle, true);
}

void BigStegosaurus::Hop(float duration) {
  SupporterController::Hop(duration);
  // Cancels a recovery begun by Act before the hop's animations are set. The walk loops, so idle
  // is queued with the hop's duration as its delay.
  CancelRecovery();
  SetAnimation(walk, true);
  AddAnimation(idle, true, duration);
}

void BigStegosaurus::KnockBack(float distance) {
  SupporterController::KnockBack(distance);
  PlayOn(&gameObject(), PickOne(kPainVoices));
  SetAnimation(beAttacked, false);
  AddAnimation(gasp, true);
}

// The dizzy loop sounds on until the next clip on its own source replaces it.
void BigStegosaurus::Act() { StartRecovery(idle); }

void BigStegosaurus::OnEndBattle() {
  PlayOn(&gameObject(), "vo_jian8_victory");
  SetAnimation(yell, false);
  AddAnimation(idle, true);
}

void BigStegosaurus::Show() {
  SupporterController::Show();
  SetAnimation(run, true);
  PlayOn(&gameObject(), "vo_jian8_yell");
  LevelHub* g = Hub();
  const engine::Vec3 at = transform().position();
  // The goal is fixed when the run starts: with the car at x 10 it is 13, even if the car moves
  // meanwhile. Without a hub the supporter stays at its own x.
  const float x = g ? g->GetVehiclePosition().x + 3 : at.x;
  // The tween's callback holds a handle, not this, because the object may be destroyed before the
  // 2 s are over.
  engine::Handle<BigStegosaurus> self(this);
  engine::tweens::Move(&gameObject(), {x, at.y, at.z}, 2).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (BigStegosaurus* me = self.get()) me->TakeTheTree();
  });
}

void BigStegosaurus::TakeTheTree() {
  SetAnimation(pain, false);
  AddAnimation(gasp, true);
  PlayShared("dt_05_04");
  PlayShared("jian_hit_tree");
  PlayOn(&gameObject(), "vo_jian8_pain");
  for (const auto& handle : woods) {
    engine::Rigidbody2D* piece = handle.get();
    if (!piece) continue;
    // The order matters: a body outside the simulation does not react to a force.
    piece->SetSimulated(true);
    piece->AddForce({1, 1});
  }
  StartDizzyLoopLater(1.5f, kDizzyLoop);
}

}  // namespace dino
