/*
 * A vortex takes the player's craft out of the player's hands, moves it along a path and then
 * hands it back. Entering switches off the vortex's collider and the controls and starts a path
 * tween, whose completion calls OnPathDone. From there control returns at once, or
 * BossReactionRoutine returns it after the sea boss has roared. Each way out has to end in
 * StartExploreControl, since StopControl was called on entry.
 */
#include "environment/vortex.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/sea_boss.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/level_reach.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

void Vortex::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other) || carrying_) return;
  carrying_ = true;
  if (engine::Collider2D* box = boxCollider.get()) box->SetEnabled(false);
  if (LevelHub* hub = LevelHub::Current())
    if (CameraController* camera = hub->CameraAs<CameraController>()) camera->SetOffset(0, 0);
  if (PlayerController* p = HubPlayer()) {
    p->StopControl();
    p->ReactCheer();
  }
  engine::GameObject& carried = other.gameObject();
  // The path begins at the craft's present position, so it does not jump to the first marker;
  // empty markers are skipped.
  std::vector<engine::Vec3> points{carried.transform().position()};
  for (auto& p : paths)
    if (engine::GameObject* o = p.get()) points.push_back(o->transform().position());
  PlayOnce("dt_07_02_enter");
  // These delays are fixed and do not scale with time.
  if (MgrTool* tool = App::GetTool()) {
    tool->DelayCall(1.4f, this, [] { PlayOnce("dt_07_02_idle"); });
    tool->DelayCall(6.4f, this, [] { PlayOnce("dt_07_02_exit"); });
  }
  engine::Rigidbody2D* body = other.attachedRigidbody();
  // As a kinematic body it is not pulled off the path by gravity or forces while the tween moves
  // it.
  if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  engine::Handle<Vortex> self(this);
  engine::Handle<engine::GameObject> held(&carried);
  engine::tweens::Path(&carried, points, static_cast<float>(time), {10, false})
      .SetEase(engine::Ease::InOutSine)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([self, held] {
        if (Vortex* v = self.get()) v->OnPathDone(held.get());
      });
}

void Vortex::OnPathDone(engine::GameObject* carried) {
  carrying_ = false;
  if (carried)
    if (auto* body = carried->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (engine::Collider2D* box = boxCollider.get()) box->SetEnabled(true);
  LevelHub* hub = LevelHub::Current();
  SeaBoss* boss = hub ? hub->BossAs<SeaBoss>() : nullptr;
  const float px = hub ? hub->GetVehiclePosition().x : 0;
  const float bx = boss ? boss->transform().position().x : px;
  // A boss 8 ahead reacts, one 12 ahead does not, and one behind reacts at any distance.
  if (!boss || !BossReacts(bx, px)) {
    if (PlayerController* p = HubPlayer()) p->StartExploreControl();
    return;
  }
  GameHelper::PlayClipOn(&boss->gameObject(), "vo_yu_map");
  // The yell must be current before the routine starts, because the routine's loop ends as soon as
  // another animation is playing.
  boss->SetAnimation(boss->yell, false);
  boss->AddAnimation(boss->swim, true);
  StartRoutine(BossReactionRoutine(bx > px));
}

// The player waits for the longer of the yell and kReactionTime: a 2 s yell is followed by 1.5 s
// more, a 4 s yell by none. If the boss disappears midway the loop ends and the rest of the time
// still runs, so control comes back.
engine::Routine Vortex::BossReactionRoutine(bool bossAhead) {
  LevelHub* hub = LevelHub::Current();
  engine::Handle<SeaBoss> boss(hub ? hub->BossAs<SeaBoss>() : nullptr);
  float timer = 0;
  // A boss ahead is flipped to face back at the player, and its path is paused so it roars on the
  // spot; both are undone below.
  if (SeaBoss* b = boss.get(); b && bossAhead) b->transform().SetLocalScale({-1, 1, 1});
  if (PlayerController* p = HubPlayer()) p->FrightenDriver();
  if (SeaBoss* b = boss.get()) b->GetPathTween().Pause();
  while (SeaBoss* b = boss.get()) {
    if (b->CurrentAnimation() != b->yell) break;
    timer += engine::Time::delta;
    co_await engine::NextFrame();
  }
  if (SeaBoss* b = boss.get()) {
    b->GetPathTween().Play();
    b->transform().SetLocalScale({1, 1, 1});
  }
  if (kReactionTime - timer > 0) co_await engine::Seconds{kReactionTime - timer};
  if (PlayerController* p = HubPlayer()) p->StartExploreControl();
}

}  // namespace dino
