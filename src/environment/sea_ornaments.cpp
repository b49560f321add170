/*
 * Holds three independent props: a boat that starts two looping animations, an object that turns
 * every frame, and an arch that picks its sound by how fast the player hits it.
 */
#include "environment/sea_ornaments.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {

void SpecialBoat::Start() {
  engine::SkeletonAnimation* s = skeleton.get();
  if (!s) return;
  // Separate tracks, so the bubbles and the idle loop play at the same time.
  s->AddAnimation(1, bubble, true, 0);
  s->AddAnimation(0, idle, true, 0);
}

void BubbleRotation::Update() {
  transform().SetRotation(transform().rotation() - static_cast<float>(speed) * engine::Time::delta);
}

void Arch::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !IsPlayerTag(collision.gameObject->tag(), true)) return;
  const float speed = collision.rigidbody ? collision.rigidbody->velocity().Length() : 0;
  engine::Log::Info(gameObject().name() + ": struck at " + std::to_string(speed));
  // With triggerValue 0.1, a speed of 0.05 plays one of the pos clips and 0.1 already plays bang.
  // A collision without a rigidbody counts as speed 0.
  if (speed < triggerValue) GameHelper::PlayRandomClip(pos);
  else if (MgrAudio* audio = App::GetAudio()) audio->Play(bang, false, 1, 1);
}

}  // namespace dino
