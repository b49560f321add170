/*
 * Hooks up lock buttons and animates their two pictures, keeping no state of its own; the callers
 * decide whether a press or click counts. A null picture is skipped, so a button that has only one
 * of them still animates that one.
 */
#include "menus/lock_art.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/widget.hpp"

namespace dino {
namespace {

void FadeWidget(engine::GameObject* o, float alpha, float seconds) {
  // An object without a widget is not faded, but its scale tween in OpenLockArt still runs.
  auto* w = o ? o->GetComponent<engine::Widget>() : nullptr;
  if (!w) return;
  engine::tweens::Value(w, [w] { return w->color.a; }, [w](float a) { w->color.a = a; }, alpha, seconds);
}

}  // namespace

void OpenLockArt(engine::GameObject* shut, engine::GameObject* open) {
  if (open) {
    open->SetActive(true);
    // Starting from 0 makes the picture fade in fully, whatever alpha it had before.
    if (auto* w = open->GetComponent<engine::Widget>()) w->color.a = 0;
    engine::tweens::Scale(open, 1.0f, 0.3f);
    FadeWidget(open, 1, 0.3f);
    if (MgrTool* tool = App::GetTool()) tool->WobbleButton(open, 0.3f, false);
  }
  if (shut) {
    engine::tweens::Scale(shut, 0.0f, 0.3f);
    FadeWidget(shut, 0, 0.3f);
  }
}

void PressLockArt(engine::GameObject* visible, bool down) {
  if (visible) engine::tweens::Scale(visible, down ? 1.2f : 1.0f, 0.2f);
}

void HookLockButton(engine::GameObject& object, std::function<void(bool)> pressed, std::function<void()> clicked) {
  auto* button = object.GetComponent<engine::UIButton>();
  if (!button) return;
  // Press and release each keep their own copy of pressed; clicked has a single user and is moved.
  button->onPress.Add([pressed](engine::UIButton&) { pressed(true); });
  button->onRelease.Add([pressed](engine::UIButton&) { pressed(false); });
  button->onClick.Add([clicked = std::move(clicked)](engine::UIButton&) { clicked(); });
}

}  // namespace dino
