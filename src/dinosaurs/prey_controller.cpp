/*
 * Moves a young prey through the level's stages. SetStage starts the flight, Update advances it
 * each frame until hidePos is near, and a tween then covers the rest and ends in ReachHide. Start
 * has to run first, because it fetches the skeleton, scale and speed the other methods use.
 * Callbacks that touch the prey hold a Handle, since it may be destroyed before they fire.
 */
#include "dinosaurs/prey_controller.hpp"

#include <cmath>

#include "dinosaurs/creature_sounds.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"

namespace dino {

void PreyController::Start() {
  skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true);
  // The sign of the x scale is the facing, so only the size is kept for Face to apply.
  scaleSize = std::fabs(transform().localScale().x);
  if (LevelHub* g = Hub()) runSpeed = g->PursuitSpeed();
  OnInit();
}

void PreyController::SetStage(LevelStage newStage) {
  stage = newStage;
  LevelHub* g = Hub();
  switch (newStage) {
    case LevelStage::EnterPursuit:
      // At a pursuit speed of 10 and a transition of 4 s it ends 40 units right of pursuitPos.
      if (g)
        engine::tweens::Move(&gameObject(), pursuitPos + engine::Vec3{g->PursuitSpeed() * g->TransitionTime(), 0, 0},
                             g->TransitionTime())
            .SetEase(engine::Ease::Linear);
      break;
    case LevelStage::Pursuit:
      fleeing = true;
      if (g) playerDistance = engine::Vec2::Distance(transform().position().xy(), g->GetVehiclePosition().xy());
      break;
    case LevelStage::EndBattle: OnEndBattle(); break;
    default: break;
  }
}

void PreyController::Update() {
  if (!fleeing) return;
  float ahead = hidePos.x - transform().position().x;
  // With hidePos.x at 100 it runs freely up to x = 80; the tween below takes over beyond that.
  if (ahead >= 20) {
    transform().Translate({runSpeed * engine::Time::delta, 0, 0});
    OnFleeStep();
    return;
  }
  // Cleared before the tween starts, or the next Update would move the prey as well and start
  // another tween.
  fleeing = false;
  LevelHub* g = Hub();
  // The fallback of 1 keeps the division below from dividing by zero.
  float speed = g && g->PursuitSpeed() > 0 ? g->PursuitSpeed() : 1;
  engine::Handle<PreyController> self(this);
  // A prey already past hidePos gets a duration of 0 instead of a negative one.
  engine::tweens::Move(&gameObject(), hidePos, std::max(ahead, 0.0f) / speed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (PreyController* p = self.get()) p->ReachHide();
      });
}

void PreyController::ReturnToPursuit(std::function<void()> callback) {
  transform().SetLocalScale({scaleSize, scaleSize, 1});
  // 24 units away means a run of 2 s.
  float seconds = engine::Vec3::Distance(transform().position(), pursuitPos) / 12;
  engine::tweens::Move(&gameObject(), pursuitPos, seconds)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([callback] {
        if (callback) callback();
      });
}

void PreyController::SetAnimation(const std::string& name, bool loop, int track) {
  if (auto* s = skeleton.get()) s->SetAnimation(track, name, loop);
}

void PreyController::AddAnimation(const std::string& name, bool loop, float delay, int track) {
  if (auto* s = skeleton.get()) s->AddAnimation(track, name, loop, delay);
}

void PreyController::ClearAnimation() {
  if (auto* s = skeleton.get()) s->ClearTracks();
}

void PreyController::Face(bool right) {
  transform().SetLocalScale({right ? scaleSize : -scaleSize, scaleSize, 1});
}

void PreyController::OnDestroy() {
  if (auto* s = skeleton.get(); s && stepHandler_ >= 0) s->RemoveEventHandler(stepHandler_);
}

void PreyController::HearFootsteps(std::vector<std::string> steps) {
  auto* s = skeleton.get();
  // Just one handler id is stored for OnDestroy to remove, so a second call is ignored and the
  // first list of steps stays.
  if (!s || stepHandler_ >= 0) return;
  engine::Handle<PreyController> self(this);
  stepHandler_ = s->OnEvent([self, steps = std::move(steps)](const engine::AnimationEvent& e) {
    PreyController* me = self.get();
    if (me && e.name == "down" && !IsSounding(&me->gameObject())) PlayShared(PickOne(steps));
  });
}

void PreyController::RunHomeHappy(const std::string& runAnimation, std::string hugClip, std::string happyAnimation,
                                  std::string idleAnimation) {
  constexpr float kHomeRun = 20;
  SetAnimation(runAnimation, true);
  LevelHub* g = Hub();
  engine::Handle<PreyController> self(this);
  // Relative to where it stands; without a hub it takes 4 s, 5 units per second. The facing is not
  // set here: ReachHide has turned it left.
  engine::tweens::Move(&gameObject(), {-kHomeRun, 0, 0}, g ? g->TransitionTime() : 4)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, hugClip, happyAnimation, idleAnimation] {
        PreyController* me = self.get();
        if (!me) return;
        PlayOn(&me->gameObject(), hugClip);
        me->SetAnimation(happyAnimation, false);
        me->AddAnimation(idleAnimation, true);
      });
}

void PreyController::ReachHide() {
  // Turned before the hook, so that OnHidden can still change the facing.
  Face(false);
  OnHidden();
}

}  // namespace dino
