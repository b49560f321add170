/*
 * Shows and hides the hint by playing its tweens forward or back; a hide switches the object off
 * one second later, unless Show has run again by then.
 */
#include "level/go_ahead.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/time/time.hpp"
#include "level/ui_tweener.hpp"

namespace dino {

void GoAhead::Show() {
  showing = true;
  // Starting at 1 brings the first punch after 0.5 s; later ones come 1.5 s apart.
  punchTimer = 1;
  gameObject().SetActive(true);
  for (auto& t : tweens)
    if (UITweener* tw = t.get()) tw->PlayForward();
}

void GoAhead::Hide() {
  if (!showing) return;
  showing = false;
  for (auto& t : tweens)
    if (UITweener* tw = t.get()) tw->PlayReverse();
  engine::Handle<GoAhead> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1, [self] {
      // Shown again within the second: it stays.
      if (GoAhead* hint = self.get(); hint && !hint->showing) hint->Deactivate();
    });
}

void GoAhead::Deactivate() { gameObject().SetActive(false); }

void GoAhead::Update() {
  if (!showing) return;
  punchTimer += engine::Time::delta;
  if (punchTimer < 1.5f) return;
  punchTimer = 0;
  if (MgrTool* tool = App::GetTool(); tool && arrow) tool->PunchScale(arrow.get(), 0, false);
}

}  // namespace dino
