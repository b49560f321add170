#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

class DrawList;
class SpriteAtlas;
struct Projection;

/// An axis-aligned box in world units.
struct Bounds {
  Vec3 min{}, max{};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  /// The smallest box holding every point given.
  static Bounds Around(const Vec3* points, std::size_t count);
  void Encapsulate(Vec3 p);
};

/// What a renderer draws with during one camera's pass.
struct DrawContext {
  const Projection& projection;
  DrawList& list;
  SpriteAtlas& atlas;
};

/// Base of everything drawn in the world. Renderers draw back to front by sorting layer, then sorting
/// order, then distance from the camera (far first). When a renderer comes into or leaves the view
/// of every camera, each component of its object hears OnBecameVisible / OnBecameInvisible; these
/// are raised after the frame is drawn.
class Renderer : public Component {
public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  /// Its colour multiplies every colour the renderer draws.
  Material material;

  template <class T> static void DescribeSorting(Fields<T>& f) {
    f.Add("sortingLayer", &Renderer::sortingLayer).Add("sortingOrder", &Renderer::sortingOrder);
    f.Add("material", &Renderer::material);
  }

  /// Seen by some camera in the last drawn frame.
  bool isVisible() const { return visible_; }
  /// World bounds as last computed (computed now if never before).
  Bounds bounds();
  int sortingLayerIndex();

  /// Registers the renderer with the frame; a subclass that overrides it calls it too.
  void OnEnable() override;

  /// Fills live with every renderer enabled since the last call, dead ones dropped; ones switched off
  /// since are made invisible (raising OnBecameInvisible) and dropped. The render system calls this.
  static void Collect(std::vector<Renderer*>& live);

  /// Recomputes the world geometry for this frame and returns its bounds.
  virtual Bounds ComputeBounds() = 0;
  virtual void Draw(DrawContext& ctx) = 0;
  /// Rasterises the pictures a Draw under this context's projection would need, drawing nothing,
  /// so that they are made while a scene loads rather than in the frame they first show.
  virtual void Prepare(DrawContext&) {}

  /// Every renderer switched on and alive, in the order they were switched on. Unlike Collect it
  /// changes nothing: no list is pruned and no hook is raised.
  template <class F> static void ForEachEnabled(F&& f) {
    for (const Handle<Renderer>& h : Registered())
      if (Renderer* r = h.get(); r && r->isActiveAndEnabled()) f(*r);
  }

  /// Records the new visibility and raises the hooks when it changed.
  void SetVisible(bool visible);

private:
  static std::vector<Handle<Renderer>>& Registered();

  /// Works out this frame's bounds and keeps them.
  void UpdateBounds() {
    bounds_ = ComputeBounds();
    haveBounds_ = true;
  }

  Bounds bounds_{};
  bool haveBounds_ = false;
  bool visible_ = false;
  bool registered_ = false;
  std::string layerName_;
  int layerIndex_ = 0;
  friend class RenderSystem;
};

}  // namespace engine
