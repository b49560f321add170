/*
 * Gives one prey its clips, flee speed and run home on top of PreyController. Fleeing raises the
 * skeleton's time scale and hiding resets it, so those two hooks work as a pair. A return to the
 * pursuit has two legs: a tween ahead, whose completion passes the caller's callback on to the
 * base's return.
 */
#include "dinosaurs/small_pachycephalosaur.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s2_grass_footsteprun01", "s2_grass_footsteprun02", "s2_grass_footsteprun03",
                                         "s2_grass_footsteprun04"};
const std::vector<std::string> kCries = {"vo_xzhong_roar01", "vo_xzhong_roar02", "vo_xzhong_roar03"};
constexpr float kRunAhead = 25;
constexpr float kRunAheadTime = 2.5f;

}  // namespace

void SmallPachycephalosaur::Describe(engine::Fields<SmallPachycephalosaur>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallPachycephalosaur::idle).Add("walk", &SmallPachycephalosaur::walk);
  f.Add("run", &SmallPachycephalosaur::run).Add("protecthead", &SmallPachycephalosaur::protecthead);
  f.Add("dizzy", &SmallPachycephalosaur::dizzy).Add("fall", &SmallPachycephalosaur::fall);
  f.Add("standup", &SmallPachycephalosaur::standup).Add("happy", &SmallPachycephalosaur::happy);
  f.Add("quake", &SmallPachycephalosaur::quake);
}

void SmallPachycephalosaur::OnInit() {
  PreyController::OnInit();
  HearFootsteps(kSteps);
}

void SmallPachycephalosaur::OnFleeStep() {
  PreyController::OnFleeStep();
  SetTimeScale(1.2f);
}

void SmallPachycephalosaur::OnHidden() {
  // Undo the flee rate first, or the quake would loop 1.2 times too fast.
  SetTimeScale(1);
  SetAnimation(quake, true);
}

void SmallPachycephalosaur::OnEndBattle() { RunHomeHappy(run, "vo_zhong_hug", happy, idle); }

void SmallPachycephalosaur::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

void SmallPachycephalosaur::ReturnToPursuit(std::function<void()> callback) {
  Face(true);
  // If the prey is gone when the tween ends, the handle yields null and the callback is never run.
  engine::Handle<SmallPachycephalosaur> self(this);
  // The goal is fixed from the present position: from x = 100 it runs to 125, at 10 units a
  // second.
  engine::tweens::MoveX(&gameObject(), transform().position().x + kRunAhead, kRunAheadTime)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed)
      .OnComplete([self, callback = std::move(callback)]() mutable {
        // GoBack names the base's version; calling ReturnToPursuit here would run ahead again
        // without end.
        if (SmallPachycephalosaur* me = self.get()) me->GoBack(std::move(callback));
      });
}

void SmallPachycephalosaur::SetTimeScale(float scale) {
  if (engine::SkeletonAnimation* s = skeleton.get()) s->timeScale = scale;
}

}  // namespace dino
