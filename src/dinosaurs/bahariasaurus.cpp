/*
 * Gives a land boss its own sounds, its choice of prey and supporter, and a scripted entrance.
 * Appear wraps the boss in a handle and passes it to the static Entrance, which runs as a timed
 * sequence: sigh, jump, landing callback, camera shake, roar, then the run along its path. The
 * stage changes to Exploration only at the very end, so a boss that disappears midway leaves that
 * step undone.
 */
#include "dinosaurs/bahariasaurus.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/small_triceratops.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

Bahariasaurus::Bahariasaurus() { UseProfile(*LandBossProfileOf("Bahariasaurus")); }

void Bahariasaurus::Describe(engine::Fields<Bahariasaurus>& f) {
  DescribeLandBoss(f);
  f.Add("crash", &Bahariasaurus::crash).Add("jump", &Bahariasaurus::jump);
  f.Add("tail", &Bahariasaurus::tail).Add("jump2", &Bahariasaurus::jump2).Add("sigh", &Bahariasaurus::sigh);
  f.Add("rayRadius", &Bahariasaurus::rayRadius).Add("repel", &Bahariasaurus::repel);
}

void Bahariasaurus::ScarePrey() {
  // A missing prey and one of another type both give null here, and then neither sound nor
  // animation starts.
  auto* young = dynamic_cast<SmallTriceratops*>(prey.get());
  if (!young) return;
  PlayOn(&young->gameObject(), profile.clips.preyQuake);
  young->SetAnimation(young->fright, false);
  young->AddAnimation(young->quake, true);
}

SupporterController* Bahariasaurus::AcceptSupporter(SupporterController* candidate) {
  return dynamic_cast<BigTriceratops*>(candidate);
}

void Bahariasaurus::OnAnimationEvent(const engine::AnimationEvent& e) {
  // The base class handles every event first; the jump sound comes on top of that.
  LandBoss::OnAnimationEvent(e);
  if (e.name == "jump2") PlayOnSelf("ba_dino_jump_04");
}

engine::Routine Bahariasaurus::Appear(BossCallback onLanded) {
  return Entrance(engine::Handle<Bahariasaurus>(this), std::move(onLanded));
}

// The level script owns this routine: after every wait the boss, the hub and the camera are looked
// up again, and the entrance ends quietly when the boss is gone.
engine::Routine Bahariasaurus::Entrance(engine::Handle<Bahariasaurus> self, BossCallback onLanded) {
  auto camera = []() -> CameraController* {
    LevelHub* g = Hub();
    return g ? g->CameraAs<CameraController>() : nullptr;
  };
  Bahariasaurus* boss = self.get();
  if (!boss) co_return;
  boss->PlayOnSelf("vo_ba_breath");
  boss->SetAnimation(boss->sigh, false);
  // The level made the boss a camera target; which index it got is the level's business.
  if (CameraController* c = camera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 1, 1, 0, 0);
  co_await engine::Seconds{1.5};
  if (!(boss = self.get())) co_return;
  boss->SetAnimation(boss->jump2, false);
  boss->AddAnimation(boss->idle, true);
  co_await engine::Seconds{1};
  if (!(boss = self.get())) co_return;
  // Reached about 2.5 s in, after the waits of 1.5 and 1. An empty callback is allowed.
  if (onLanded) onLanded();
  if (CameraController* c = camera()) c->Shake(true);
  co_await engine::Seconds{2};
  if (!(boss = self.get())) co_return;
  boss->SetAnimation(boss->yell, false);
  boss->AddAnimation(boss->run, true);
  boss->PlayOnSelf("vo_ba_roar02");
  // The fright comes half a second into the roar without holding up the routine; hub and player
  // are looked up when the call fires.
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.5f, [] {
      LevelHub* h = Hub();
      if (PlayerController* p = h ? h->PlayerAs<PlayerController>() : nullptr) p->Frighten();
    });
  // The run was queued behind the yell, so its becoming current marks the yell's end. Without a
  // skeleton there is nothing to wait for, and the loop is skipped.
  while (boss->skeleton && boss->CurrentAnimation() != boss->run) {
    co_await engine::NextFrame{};
    if (!(boss = self.get())) co_return;
  }
  if (CameraController* c = camera()) c->Shake(false);
  boss->MoveAlongPath(2.5f, false, "");
  co_await engine::Seconds{1};
  if (!(boss = self.get())) co_return;
  if (LevelHub* g = Hub()) g->SetStage(LevelStage::Exploration);
  if (CameraController* c = camera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 0, 0, 0, 0);
}

}  // namespace dino
