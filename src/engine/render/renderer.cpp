/*
 * Keeps one shared list of handles to enabled renderers, which OnEnable extends and Collect prunes
 * into a frame's raw pointers. SetVisible then passes a change of visibility on to the components
 * of the renderer's object.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {

std::vector<Handle<Renderer>>& Renderer::Registered() {
  static std::vector<Handle<Renderer>> list;
  return list;
}

// Starting from the first point keeps the origin out: x values 2 and 5 give 2 to 5, not 0 to 5. No
// points give the zero box.
Bounds Bounds::Around(const Vec3* points, std::size_t count) {
  Bounds b;
  if (count == 0) return b;
  b.min = b.max = points[0];
  for (std::size_t i = 1; i < count; ++i) b.Encapsulate(points[i]);
  return b;
}

void Bounds::Encapsulate(Vec3 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

Bounds Renderer::bounds() {
  if (!haveBounds_) UpdateBounds();
  return bounds_;
}

int Renderer::sortingLayerIndex() {
  if (sortingLayer != layerName_) {
    layerName_ = sortingLayer;
    layerIndex_ = SortingLayers::IndexOf(sortingLayer);
  }
  return layerIndex_;
}

void Renderer::OnEnable() {
  // A renderer switched off and on again between two Collects is still listed; the flag prevents a
  // second entry.
  if (registered_) return;
  registered_ = true;
  Registered().emplace_back(this);
}

void Renderer::Collect(std::vector<Renderer*>& live) {
  auto& list = Registered();
  std::vector<Renderer*> hidden;
  live.clear();
  live.reserve(list.size());
  std::erase_if(list, [&](const Handle<Renderer>& h) {
    Renderer* r = h.get();
    if (!r) return true;
    if (!r->isActiveAndEnabled()) {
      r->registered_ = false;
      if (r->visible_) hidden.push_back(r);
      return true;
    }
    live.push_back(r);
    return false;
  });
  // Raised only after the erase, since a hook that enables a renderer appends to the very list
  // being walked.
  for (Renderer* r : hidden) r->SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // The list can change under a hook (AddComponent); take it first. Destroys are deferred, so the
  // components stay alive through the loop.
  std::vector<Component*> targets;
  for (auto& c : gameObject().components()) targets.push_back(c.get());
  for (Component* c : targets) {
    if (visible)
      c->OnBecameVisible();
    else
      c->OnBecameInvisible();
  }
}

}  // namespace engine
