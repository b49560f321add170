/*
 * Scrolls a view by moving its content object, whose local position is the scroll position itself.
 * BeginDrag and EndDrag raise their events only when the dragging state changes, so repeated calls
 * do nothing.
 */
#include "engine/ui/ui_panel.hpp"

#include "engine/object/game_object.hpp"
#include "engine/object/instances.hpp"

namespace engine {

// Known without a search: the UI system glides every scroll view back after each frame.
UIScrollView::UIScrollView() { Instances<UIScrollView>::Add(this); }
UIScrollView::~UIScrollView() { Instances<UIScrollView>::Remove(this); }

// Falls back to the first child when the handle gives nothing; nullptr without children, which the
// callers here accept.
GameObject* UIScrollView::contentObject() const {
  if (GameObject* c = content.get()) return c;
  return gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
}

Vec2 UIScrollView::scrollPosition() const {
  GameObject* c = contentObject();
  return c ? c->transform().localPosition().xy() : Vec2{};
}

void UIScrollView::SetScrollPosition(Vec2 p) {
  if (GameObject* c = contentObject()) {
    Vec3 lp = c->transform().localPosition();
    // z is carried over, so scrolling leaves the content's depth alone.
    c->transform().SetLocalPosition({p.x, p.y, lp.z});
  }
}

void UIScrollView::Drag(Vec2 delta) {
  // With only horizontal allowed and dragScale 2, a delta of (3, 5) becomes (6, 0).
  Vec2 d{horizontal ? delta.x * dragScale : 0.0f, vertical ? delta.y * dragScale : 0.0f};
  SetScrollPosition(scrollPosition() + d);
}

bool UIScrollView::HitRect(const UIDrawItem& item, SDL_FRect& out) const {
  out = item.rect;
  return true;
}

void UIScrollView::BeginDrag() {
  if (dragging_) return;
  dragging_ = true;
  onDragStarted.Raise(*this);
}

void UIScrollView::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  onDragFinished.Raise(*this);
}

}  // namespace engine
