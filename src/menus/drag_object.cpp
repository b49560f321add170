/*
 * Moves a UI object with the finger: Start hooks the button's drag event, DragBy scales the
 * movement, and Limit has the last word on the new position. DragRangeObject overrides Limit to
 * clamp around a centre taken in Awake, with a range worked out from the sizes of the object and
 * the view. OnEnable uses the same range to place the object at one end.
 */
#include "menus/drag_object.hpp"

#include <cmath>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"

namespace dino {

void DragObject::Start() {
  auto* button = GetComponent<engine::UIButton>();
  if (!button) {
    engine::Log::Warning(gameObject().name() + ": a drag needs a UI button to take the finger");
    return;
  }
  engine::Handle<DragObject> self(this);
  button->onDrag.Add([self](engine::UIButton&, engine::Vec2 units) {
    if (self) self->DragBy(units);
  });
}

void DragObject::DragBy(engine::Vec2 units) {
  engine::Vec3 p = gameObject().transform().localPosition();
  engine::Vec3 moved{p.x + units.x * _DragScale.x, p.y + units.y * _DragScale.y, p.z};
  gameObject().transform().SetLocalPosition(Limit(moved));
}

void DragRangeObject::Awake() {
  engine::Vec3 p = gameObject().transform().localPosition();
  // Kept from the starting place, so the range does not wander along with the object as it is
  // dragged.
  centerPos_ = {p.x + _FixCenter.x, p.y + _FixCenter.y, p.z + _FixCenter.z};
}

bool DragRangeObject::ViewSize(engine::Vec2& out) const {
  // UI space is flat: the view is the root's screen in virtual units. Anything else would be seen
  // through the main camera, which here always has perspective, so there is no flat view to fit.
  auto* root = gameObject().GetComponentInParent<engine::UIRoot>();
  if (!root) return false;
  out = root->VirtualSize(engine::Platform::screenWidth(), engine::Platform::screenHeight());
  return true;
}

engine::Vec2 DragRangeObject::HalfRange() const {
  engine::Vec2 view;
  if (!ViewSize(view)) return {};
  engine::Vec2 size;
  if (auto* w = GetComponent<engine::Widget>()) size = w->size();
  // The absolute value serves both cases: an object 2000 wide in a view of 1280 may move 360 each
  // way, one 800 wide 240.
  return {std::fabs(size.x - view.x) / 2, std::fabs(size.y - view.y) / 2};
}

engine::Vec3 DragRangeObject::Limit(engine::Vec3 local) {
  engine::Vec2 view;
  if (!ViewSize(view)) {
    // Drags come here again and again, so the flag keeps the warning to one per object. Without a
    // view the position passes unclamped.
    if (!warned_) engine::Log::Warning("Main camera is not orthographic camera!");
    warned_ = true;
    return local;
  }
  engine::Vec2 half = HalfRange();
  auto clamp = [](float v, float mid, float h) { return v < mid - h ? mid - h : (v > mid + h ? mid + h : v); };
  return {clamp(local.x, centerPos_.x, half.x), clamp(local.y, centerPos_.y, half.y), local.z};
}

void DragRangeObject::OnEnable() {
  if (_Side == DragSide::Center) return;
  float shift = HalfRange().x;
  engine::Vec3 p = gameObject().transform().localPosition();
  // With a half range of 360, Left puts x at the centre minus 360. This happens on each enabling,
  // so an earlier drag's x is lost while y and z stay.
  p.x = centerPos_.x + (_Side == DragSide::Left ? -shift : shift);
  gameObject().transform().SetLocalPosition(p);
}

}  // namespace dino
