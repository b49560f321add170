/*
 * Shows one driver's button as chosen or not and sends its taps to DriverSelect, which calls
 * SetChosen back on its icons so that a new choice clears the old one.
 */
#include "menus/driver_icon.hpp"

#include "core/game_helper.hpp"
#include "core/saved_keys.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/driver_select.hpp"

namespace dino {

void DriverIcon::Awake() { skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true); }

void DriverIcon::Start() {
  if (auto* button = GetComponent<engine::UIButton>()) {
    engine::Handle<DriverIcon> self(this);
    button->onClick.Add([self](engine::UIButton&) {
      if (self && self->ds) self->ds->Select(self->index);
    });
  }
}

// Choosing replaces the animation at once and stores `driverID`; an unchosen icon just queues the
// looping blue one.
void DriverIcon::SetChosen(bool chosen) {
  if (engine::GameObject* m = mask.get()) m->SetActive(!chosen);
  engine::SkeletonAnimation* s = skeleton_.get();
  if (chosen) {
    if (s) s->SetAnimation(0, yellow, false);
    SavedKeys::SetDriverId(driverID);
  } else if (s) {
    s->AddAnimation(0, blue, true);
  }
}

void DriverIcon::Celebrate() {
  GameHelper::PlayRandomClip(buttonRoleSounds, 1, 1);
  if (engine::SkeletonAnimation* d = driver.get()) {
    d->SetAnimation(0, victory, false);
    // Queued to follow the victory animation, which plays once.
    d->AddAnimation(0, idleWink, true);
  }
}

}  // namespace dino
