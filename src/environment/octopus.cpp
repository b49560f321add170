/*
 * Runs the ambush as a small state machine over pulling_ and holding_. Catch stops the player and
 * tweens the vehicle to the hold point, OnPulled shows the octopus and hands the player over to
 * it, and LetGo ends the hold and hides the octopus a second later. Delayed steps reach the object
 * through a handle, since it may be destroyed before they run.
 */
#include "environment/octopus.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/level_reach.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

void Octopus::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
  engine::Handle<Octopus> self(this);
  // Hidden a moment after the level starts, so it can be seen in the cave in the editor.
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1, this, [self] {
      // An ambush may begin within that first second, and hiding the octopus then would take it
      // out of a running scene.
      if (Octopus* o = self.get(); o && !o->pulling_ && !o->holding_) o->ShowOctopus(false);
    });
  else
    ShowOctopus(false);
}

void Octopus::ShowOctopus(bool shown) {
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->gameObject().SetActive(shown);
}

void Octopus::Catch() {
  PlayerController* player = HubPlayer();
  Vehicle* vehicle = player ? player->GetVehicle() : nullptr;
  engine::GameObject* hold = submarine.get();
  if (!vehicle || !hold) {
    engine::Log::Warning("Octopus: no vehicle or no hold point; the ambush is skipped");
    return;
  }
  // A repeated call during the pull or the hold changes nothing, so one ambush has one tween and
  // one OnPulled.
  if (pulling_ || holding_) return;
  pulling_ = true;
  player->moveMode = false;
  if (engine::Rigidbody2D* body = player->GetBody()) body->SetVelocity({0, 0});
  engine::Handle<Octopus> self(this);
  engine::tweens::Move(&vehicle->gameObject(), hold->transform().position(), kPullTime)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([self] {
        if (Octopus* o = self.get()) o->OnPulled();
      });
}

void Octopus::OnPulled() {
  // Cleared before the vehicle check, so a vehicle lost during the pull leaves both flags false
  // and Catch can start again.
  pulling_ = false;
  PlayerController* player = HubPlayer();
  Vehicle* vehicle = player ? player->GetVehicle() : nullptr;
  if (!vehicle) return;
  holding_ = true;
  if (engine::SpriteRenderer* c = cave.get()) c->sortingOrder = kFrontOrder;
  ShowOctopus(true);
  PlayOnce("anm_chushou_out");
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, appear, false);
  if (LevelHub* hub = LevelHub::Current()) hub->OnVehicleMotion({0, 0}, {0, 0});
  // Only now do the taps count: the touch messages change with the hold.
  player->HoldByOctopus(this);
  if (engine::GameObject* hold = submarine.get()) vehicle->transform().SetParent(&hold->transform(), true);
}

void Octopus::Wriggle() {
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, shake, false);
  PlayOnce("anm_chushou_hd");
}

void Octopus::LetGo() {
  holding_ = false;
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->timeScale = 1;
    s->SetAnimation(0, disappear, false);
  }
  if (LevelHub* hub = LevelHub::Current()) hub->SetStage(LevelStage::Exploration);
  if (MgrAudio* audio = App::GetAudio()) audio->Stop("submarine_bug");
  PlayOnce("anm_chushou_in");
  engine::Handle<Octopus> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1, this, [self] {
      Octopus* o = self.get();
      // A Catch made in this second is normally still in its 1.5 s pull here, so the octopus hides
      // and OnPulled later shows it and raises the cave again.
      if (!o || o->holding_) return;
      o->ShowOctopus(false);
      if (engine::SpriteRenderer* c = o->cave.get()) c->sortingOrder = kBehindOrder;
    });
}

}  // namespace dino
