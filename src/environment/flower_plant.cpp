/*
 * Switches a flower's skeleton between its open and closed loops as the player enters and leaves
 * the trigger. Start finds the skeleton and begins the open loop; the two trigger handlers pass
 * Play a transition and the loop to follow it.
 */
#include "environment/flower_plant.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/collider2d.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void FlowerPlant::Start() {
  // The handle stays empty if there is no skeleton; Play then does nothing, while the sounds still
  // go out.
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (engine::SkeletonAnimation* s = skeleton_.get(); s && !appear_idle.empty()) s->SetAnimation(0, appear_idle, true);
}

void FlowerPlant::Play(const std::string& first, const std::string& then) {
  engine::SkeletonAnimation* s = skeleton_.get();
  if (!s) return;
  // The transition replaces what is on track 0 and plays once; the loop is queued behind it on the
  // same track. An empty name skips its step, so a flower without a transition goes on to the loop
  // alone.
  if (!first.empty()) s->SetAnimation(0, first, false);
  if (!then.empty()) s->AddAnimation(0, then, true, 0);
}

void FlowerPlant::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other, true)) return;
  // Here idle is the loop of the closed flower; the open one is appear_idle.
  Play(disappear, idle);
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti("dt_10_06", kVolume, 1, false);
}

void FlowerPlant::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other, true)) return;
  Play(appear, appear_idle);
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti("dt_10_06_close", kVolume, 1, false);
}

}  // namespace dino
