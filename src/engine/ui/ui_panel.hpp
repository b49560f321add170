#pragma once
#include "engine/object/handle.hpp"
#include "engine/ui/callbacks.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

/// A group of widgets: everything under it is faded by its alpha and, with clipping on, cut to its
/// rectangle (its size, centred clipOffset units from its position, so the area can move without
/// moving the content). It draws nothing itself.
class UIPanel : public Widget {
public:
  bool clipping = true;
  Vec2 clipOffset;

  template <class T> static void DescribePanel(Fields<T>& f) {
    DescribeWidget(f);
    f.Add("clipping", &T::clipping).Add("clipOffset", &T::clipOffset);
  }
  Vec2 RectOffset() const override { return clipOffset; }
  static void Describe(Fields<UIPanel>& f) { DescribePanel(f); }
};

/// A clipping panel whose content (the object `content`, by default its first child) the finger drags
/// along the allowed axes. A drag starts once the finger has moved the UI system's drag threshold from
/// where it went down inside the view; a button pressed there is then released without a click. With
/// restrictWithin, content dragged past its edges glides back once the finger lifts.
class UIScrollView final : public UIPanel {
public:
  UIScrollView();
  ~UIScrollView() override;

  bool horizontal = true;
  bool vertical = false;
  bool restrictWithin = true;
  float dragScale = 1;
  Handle<GameObject> content;

  Callbacks<UIScrollView&> onDragStarted;
  Callbacks<UIScrollView&> onDragFinished;

  static void Describe(Fields<UIScrollView>& f) {
    DescribePanel(f);
    f.Add("horizontal", &UIScrollView::horizontal).Add("vertical", &UIScrollView::vertical);
    f.Add("restrictWithin", &UIScrollView::restrictWithin).Add("dragScale", &UIScrollView::dragScale);
    f.Add("content", &UIScrollView::content);
  }

  GameObject* contentObject() const;
  /// The content's local position (virtual units).
  Vec2 scrollPosition() const;
  void SetScrollPosition(Vec2 p);
  /// Moves the content by a virtual-unit delta, keeping to the allowed axes and the drag scale.
  void Drag(Vec2 delta);
  bool dragging() const { return dragging_; }

  bool HitRect(const UIDrawItem& item, SDL_FRect& out) const override;

  // Called by the UI system.
  void BeginDrag();
  void EndDrag();

private:
  bool dragging_ = false;
};

}  // namespace engine
