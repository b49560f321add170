#include "dinosaurs/small_triceratops.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"

namespace dino {

namespace {

const std::vector<std::string> kSteps = {"s4_sand_footsteprun01", "s4_sand_footsteprun02", "s4_sand_footsteprun03",
                                         "s4_sand_footsteprun04"};
const std::vector<std::string> kCries = {"vo_san_roar01", "vo_san_roar02", "vo_san_roar03"};
constexpr float kHomeRun = 20;

}  // namespace

void SmallTriceratops::Describe(engine::Fields<SmallTriceratops>& f) {
  DescribePrey(f);
  f.Add("idle", &SmallTriceratops::idle).Add("run", &SmallTriceratops::run).Add("eat", &SmallTriceratops::eat);
  f.Add("fright", &SmallTriceratops::fright).Add("quake", &SmallTriceratops::quake);
  f.Add("victory", &SmallTriceratops::victory);
}

void SmallTriceratops::OnDestroy() {
  if (auto* s = skeleton.get()) s->RemoveEventHandler(eventHandler_);
}

void SmallTriceratops::OnInit() {
  PreyController::OnInit();
  auto* s = skeleton.get();
  if (!s || eventHandler_ >= 0) return;
  engine::Handle<SmallTriceratops> self(this);
  eventHandler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
    if (SmallTriceratops* me = self.get()) me->OnAnimationEvent(e);
  });
}

void SmallTriceratops::OnAnimationEvent(const engine::AnimationEvent& e) {
  // Its cries are not drowned by its own feet.
  if (e.name == "down" && !IsSounding(&gameObject())) PlayShared(PickOne(kSteps));
}

void SmallTriceratops::OnHidden() { SetAnimation(quake, true); }

void SmallTriceratops::OnEndBattle() {
  SetAnimation(run, true);
  LevelHub* g = Hub();
  engine::Handle<SmallTriceratops> self(this);
  engine::tweens::Move(&gameObject(), {-kHomeRun, 0, 0}, g ? g->TransitionTime() : 4)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        SmallTriceratops* me = self.get();
        if (!me) return;
        PlayOn(&me->gameObject(), "vo_san_hug");
        me->SetAnimation(me->victory, false);
        me->AddAnimation(me->idle, true);
      });
}

void SmallTriceratops::Cry(bool) { PlayOn(&gameObject(), PickOne(kCries), 0.8f); }

}  // namespace dino
