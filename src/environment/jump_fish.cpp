/*
 * Swims a fish right at 5 units a second, sinks it by 1 unit a second past boundary and destroys
 * it at maxBoundary, with a leap on contact with the player before that.
 */
#include "environment/jump_fish.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"

namespace dino {

void JumpFish::FixedUpdate() {
  const float dt = engine::Time::fixedDelta;
  transform().Translate({5 * dt, 0, 0});
  const float x = transform().position().x;
  if (x > static_cast<float>(boundary)) transform().Translate({0, -dt, 0});
  if (x >= static_cast<float>(maxBoundary)) engine::Destroy(&gameObject());
}

void JumpFish::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag().find("Player") == std::string::npos) return;
  if (transform().position().x >= static_cast<float>(boundary)) return;
  engine::SkeletonAnimation* s = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (s) {
    s->SetAnimation(0, jump, false);
    // Queued behind the leap on the same track, so swimming resumes when the leap ends.
    s->AddAnimation(0, swim, true);
  }
  MgrAudio* audio = App::GetAudio();
  if (audio) audio->Play("fish_jump");
  MgrTool* tool = App::GetTool();
  if (audio && tool)
    tool->DelayCall(s ? s->Duration(jump) : 0, this, [] {
      if (MgrAudio* a = App::GetAudio()) a->Play("fish_jump_in");
    });
}

}  // namespace dino
