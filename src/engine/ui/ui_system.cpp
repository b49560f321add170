/*
 * Turns the object trees under the UI roots into a flat, sorted list of screen rectangles, which
 * drawing, hit tests and the scroll glide read. The list is built anew on each call, so no layout
 * is cached. Hit tests walk it in reverse, so that what is drawn last is touched first. Touches
 * run through shared state: Down picks a button and a scroll view, Move may turn the press into a
 * drag, and Up ends whichever is left.
 */
#include "engine/ui/ui_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.hpp"
#include "engine/object/instances.hpp"
#include "engine/platform/platform.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/art.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_root.hpp"

namespace engine {
namespace {

Vec2 AnchorPoint(UIAnchor a, Vec2 half) {
  switch (a) {
    case UIAnchor::Left: return {-half.x, 0};
    case UIAnchor::Right: return {half.x, 0};
    case UIAnchor::Top: return {0, half.y};
    case UIAnchor::Bottom: return {0, -half.y};
    case UIAnchor::TopLeft: return {-half.x, half.y};
    case UIAnchor::TopRight: return {half.x, half.y};
    case UIAnchor::BottomLeft: return {-half.x, -half.y};
    case UIAnchor::BottomRight: return {half.x, -half.y};
    default: return {0, 0};
  }
}

SDL_Rect Outer(const SDL_FRect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// All four edges count as inside, so a point on a shared border hits both neighbours.
bool Inside(const SDL_FRect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }
bool Inside(const SDL_Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

/// Walks one root's tree, placing each enabled widget.
class Collector {
public:
  Collector(UIRoot& root, int w, int h, int rootOrder, std::vector<UIDrawItem>& out)
      : root_(root), rootT_(root.transform()), w_(w), h_(h), rootOrder_(rootOrder), out_(out) {
    ppu_ = root.PixelsPerUnit(w);
    half_ = root.VirtualSize(w, h) * 0.5f;
  }

  // The clip and alpha are passed by value, so what a panel changes here reaches its descendants
  // but not its siblings. An inactive object ends the walk for its whole subtree.
  void Visit(GameObject* o, bool clipped, SDL_Rect clip, float alpha) {
    if (!o->activeInHierarchy()) return;
    std::vector<Widget*> widgets;
    for (auto& c : o->components())
      if (auto* wd = dynamic_cast<Widget*>(c.get()); wd && wd->isActiveAndEnabled()) widgets.push_back(wd);
    // Anchoring finishes before any widget is placed, because it moves the transform that all
    // widgets on this object share.
    for (Widget* wd : widgets)
      if (wd->anchor != UIAnchor::None) Anchor(*wd);
    std::size_t first = out_.size();
    for (Widget* wd : widgets) {
      UIDrawItem item = Place(*wd);
      if (auto* panel = dynamic_cast<UIPanel*>(wd)) {
        alpha *= panel->alpha();
        if (panel->clipping) {
          SDL_Rect own = Outer(item.rect);
          if (clipped) SDL_IntersectRect(&clip, &own, &clip);
          else clip = own;
          clipped = true;
        }
      }
      out_.push_back(item);
    }
    // Filled in after the loop, so that a panel also governs itself and the widgets listed before
    // it on the same object.
    for (std::size_t i = first; i < out_.size(); ++i) {
      out_[i].clipped = clipped;
      out_[i].clip = clip;
      out_[i].groupAlpha = alpha;
    }
    for (std::size_t i = 0; i < o->childCount(); ++i) {
      GameObject* ch = o->child(i);
      if (!ch->GetComponent<UIRoot>()) Visit(ch, clipped, clip, alpha);  // a nested root draws on its own
    }
  }

private:
  void Anchor(Widget& wd) {
    Transform& t = wd.transform();
    // In a view of 1024 x 768 units, TopLeft is (-512, 384); an offset of (10, -10) makes it
    // (-502, 374). The object's world z is kept.
    Vec2 p = AnchorPoint(wd.anchor, half_) + wd.anchorOffset;
    Vec3 world = rootT_.TransformPoint({p.x, p.y, 0});
    world.z = t.position().z;
    t.SetPosition(world);
  }

  UIDrawItem Place(Widget& wd) {
    UIDrawItem item;
    item.widget = &wd;
    item.pixelsPerUnit = ppu_;
    item.screenWidth = w_;
    item.screenHeight = h_;
    item.rootOrder = rootOrder_;
    item.sequence = static_cast<int>(out_.size());
    Transform& t = wd.transform();
    if (wd.FullScreen()) {
      item.rect = {0, 0, static_cast<float>(w_), static_cast<float>(h_)};
      return item;
    }
    // Position and scale are taken relative to the root, so the root's own transform cancels out.
    // A root scale of 0 gives an empty size instead of a division by zero.
    Vec3 p = rootT_.InverseTransformPoint(t.position());
    Vec3 ls = t.lossyScale(), rs = rootT_.lossyScale();
    float sx = rs.x != 0 ? std::fabs(ls.x / rs.x) : 0, sy = rs.y != 0 ? std::fabs(ls.y / rs.y) : 0;
    Vec2 size = wd.size();
    float pw = size.x * sx * ppu_, ph = size.y * sy * ppu_;
    Vec2 off = wd.RectOffset();
    float cx = w_ * 0.5f + (p.x + off.x * sx) * ppu_, cy = h_ * 0.5f - (p.y + off.y * sy) * ppu_;
    // The pivot counts from the bottom while screen y runs down, hence 1 - pivot.y: with pivot (0,
    // 1) the point (cx, cy) is the rectangle's top left.
    item.rect = {cx - wd.pivot.x * pw, cy - (1 - wd.pivot.y) * ph, pw, ph};
    item.angle = -(t.rotation() - rootT_.rotation());
    return item;
  }

  UIRoot& root_;
  Transform& rootT_;
  int w_, h_, rootOrder_;
  float ppu_ = 1;
  Vec2 half_;
  std::vector<UIDrawItem>& out_;
};

}  // namespace

namespace ui {

std::vector<UIDrawItem> CollectWidgets(int w, int h, bool forInput) {
  std::vector<UIDrawItem> items;
  if (w <= 0 || h <= 0) return items;
  std::vector<UIRoot*> roots = Instances<UIRoot>::InLoadedScenes();
  std::stable_sort(roots.begin(), roots.end(), [](UIRoot* a, UIRoot* b) { return a->order < b->order; });
  int rootIndex = 0;
  for (UIRoot* root : roots) {
    if (!root->isActiveAndEnabled() || (forInput && !root->inputEnabled)) continue;
    Collector(*root, w, h, rootIndex++, items).Visit(&root->gameObject(), false, SDL_Rect{}, 1.0f);
  }
  // Root order outranks depth, so depth 10000 on a lower root still lies under depth 0 on the
  // next. The stable sort leaves equal depths in visiting order, parents before children.
  std::stable_sort(items.begin(), items.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
    if (a.rootOrder != b.rootOrder) return a.rootOrder < b.rootOrder;
    return a.widget->depth < b.widget->depth;
  });
  return items;
}

void DrawUI(SDL_Renderer* r) {
  if (!r) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0) return;
  for (const UIDrawItem& item : CollectWidgets(w, h)) {
    if (item.clipped) {
      // Clipping panels that don't overlap leave an empty clip, and nothing of the widget could
      // show.
      if (item.clip.w <= 0 || item.clip.h <= 0) continue;
      SDL_RenderSetClipRect(r, &item.clip);
    } else {
      SDL_RenderSetClipRect(r, nullptr);
    }
    item.widget->Draw(r, item);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

std::vector<UIDrawItem> HitsAt(Vec2 p) {
  std::vector<UIDrawItem> hits;
  auto items = CollectWidgets(Platform::screenWidth(), Platform::screenHeight(), true);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    SDL_FRect box;
    if (!it->widget->HitRect(*it, box) || !Inside(box, p)) continue;
    // The part of a widget that its panels cut off takes no touch either.
    if (it->clipped && !Inside(it->clip, p)) continue;
    hits.push_back(*it);
  }
  return hits;
}

bool IsOverUI(Vec2 p) { return !HitsAt(p).empty(); }

}  // namespace ui

UISystem* UISystem::Get() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<UISystem>() : nullptr;
}

UISystem::~UISystem() { ui::CloseFonts(); }

bool UISystem::IsOverUI(Vec2 p) { return ui::IsOverUI(p); }

void UISystem::OnSceneUnloading(Scene&) {
  // Dropped without Release or EndDrag; a finger still down then does nothing until the next Down.
  pressed_.Reset();
  dragTarget_.Reset();
  dragging_ = false;
}

void UISystem::OnTouchSample(TouchPhase phase, const TouchState& t) {
  switch (phase) {
    case TouchPhase::Down: {
      pressed_.Reset();
      dragTarget_.Reset();
      dragging_ = false;
      downAt_ = t.position;
      auto hits = ui::HitsAt(t.position);
      if (hits.empty()) return;
      Widget* top = hits.front().widget;
      downPixelsPerUnit_ = hits.front().pixelsPerUnit;
      // Hits run from the top down, so the first match is the uppermost scroll view that is, or
      // contains, the touched widget. A view merely lying beneath an unrelated widget is not
      // dragged.
      for (auto& h : hits)
        if (auto* view = dynamic_cast<UIScrollView*>(h.widget);
            view && (view == top || top->gameObject().IsChildOf(&view->gameObject()))) {
          dragTarget_ = view;
          break;
        }
      // Only the topmost hit can be pressed, so a blocking widget shields a button under it.
      if (auto* button = dynamic_cast<UIButton*>(top); button && button->interactive) {
        pressed_ = button;
        button->Press();
      }
      return;
    }
    case TouchPhase::Move: {
      UIScrollView* view = dragTarget_.get();
      Vec2 d = t.position - t.previous;
      // Pixels become virtual units with y flipped: at 2 pixels per unit, 10 right and 6 down
      // gives (5, -3).
      Vec2 units{d.x / downPixelsPerUnit_, -d.y / downPixelsPerUnit_};
      if (!view) {
        if (UIButton* b = pressed_.get()) b->onDrag.Raise(*b, units);
        return;
      }
      if (!dragging_) {
        // Measured from the touch's start, so slow movement adds up. The first Drag still carries
        // only this sample's movement, not the distance spent reaching the threshold.
        if (Vec2::Distance(t.position, downAt_) < dragThreshold) return;
        dragging_ = true;
        if (UIButton* b = pressed_.get()) {
          // Cleared first, so pressedButton() is already null while Release runs.
          pressed_.Reset();
          b->Release(false);  // the finger scrolls now, so no click
        }
        view->BeginDrag();
      }
      view->Drag(units);
      return;
    }
    case TouchPhase::Up: {
      if (UIButton* b = pressed_.get()) {
        pressed_.Reset();
        auto hits = ui::HitsAt(t.position);
        // The button need only be among the hits, not on top, for the release to count as inside.
        bool inside = std::any_of(hits.begin(), hits.end(), [b](const UIDrawItem& h) { return h.widget == b; });
        b->Release(inside);
      }
      if (UIScrollView* view = dragTarget_.get(); view && dragging_) view->EndDrag();
      dragTarget_.Reset();
      dragging_ = false;
      return;
    }
  }
}

void UISystem::AfterLateUpdate(float) {
  std::vector<UIScrollView*> views = Instances<UIScrollView>::InLoadedScenes();
  if (views.empty()) return;
  // One layout serves all views. The glide runs on unscaled time and leaves a view alone while it
  // is being dragged.
  auto items = ui::CollectWidgets(Platform::screenWidth(), Platform::screenHeight());
  for (UIScrollView* v : views)
    if (v->restrictWithin && !v->dragging()) GlideBack(*v, items, Time::unscaledDelta);
}

void UISystem::GlideBack(UIScrollView& view, const std::vector<UIDrawItem>& items, float dt) {
  GameObject* content = view.contentObject();
  if (!content) return;
  const UIDrawItem* viewItem = nullptr;
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const UIDrawItem& it : items) {
    if (it.widget == &view) viewItem = &it;
    // Panels and full-screen widgets would stretch the content's bounds beyond what there is to
    // scroll.
    if (it.widget->FullScreen() || dynamic_cast<UIPanel*>(it.widget)) continue;
    if (!it.widget->gameObject().IsChildOf(content) || it.rect.w <= 0 || it.rect.h <= 0) continue;
    if (!any) {
      x0 = it.rect.x, y0 = it.rect.y, x1 = it.rect.x + it.rect.w, y1 = it.rect.y + it.rect.h;
      any = true;
    } else {
      x0 = std::min(x0, it.rect.x), y0 = std::min(y0, it.rect.y);
      x1 = std::max(x1, it.rect.x + it.rect.w), y1 = std::max(y1, it.rect.y + it.rect.h);
    }
  }
  if (!viewItem || !any) return;
  const SDL_FRect& vr = viewItem->rect;
  // Pixels that bring the content back to the view's edges: a smaller content sits at the top left.
  auto overflow = [](float c0, float c1, float v0, float v1) {
    // For a view from 100 to 500: content 150 to 700 gives -50 to close the gap at its start, -300
    // to 400 gives 100 to close the gap at its end, and 0 to 600 gives 0.
    if (c1 - c0 <= v1 - v0 || c0 > v0) return v0 - c0;
    if (c1 < v1) return v1 - c1;
    return 0.0f;
  };
  float dx = view.horizontal ? overflow(x0, x1, vr.x, vr.x + vr.w) : 0;
  float dy = view.vertical ? overflow(y0, y1, vr.y, vr.y + vr.h) : 0;
  if (dx == 0 && dy == 0) return;
  Vec2 offset{dx / viewItem->pixelsPerUnit, -dy / viewItem->pixelsPerUnit};
  // Each frame covers a share of what remains: at 1/60 s k is 0.2, so 20 units shrink to 16. The
  // cap of 1 stops a long frame from overshooting, and less than half a pixel is taken whole so
  // that the glide ends.
  float k = std::min(1.0f, dt * 12.0f);
  Vec2 step = offset.Length() * viewItem->pixelsPerUnit < 0.5f ? offset : offset * k;
  view.SetScrollPosition(view.scrollPosition() + step);
}

}  // namespace engine
