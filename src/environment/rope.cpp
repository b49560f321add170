/*
 * Start prepares a line renderer and hides the link sprites, and Update then copies the child
 * links' positions into the line through Follow.
 */
#include "environment/rope.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace dino {

void Rope::Start() {
  if (!UseLineRenderer) return;
  const std::size_t links = gameObject().childCount();
  engine::LineRenderer* line = GetComponent<engine::LineRenderer>();
  // With no links and no line of its own, the rope gets none; line_ stays empty and Follow does
  // nothing.
  if (!line && links > 0) {
    line = gameObject().AddComponent<engine::LineRenderer>();
    line->points.resize(links);
    line->material = RopeMaterial;
  }
  if (line) {
    if (Width <= 0) Width = 0.5f;
    line->sortingOrder = RenderOrder;
    line->startWidth = line->endWidth = Width;
    // Follow writes world positions, so the line must not apply the rope's own transform to them.
    line->useWorldSpace = true;
    line_ = line;
  }
  // The line stands for the links' own pictures.
  for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
  Follow();
}

void Rope::Update() {
  if (!UseLineRenderer) return;
  if (gameObject().childCount() == 0) {
    engine::Destroy(&gameObject());
    return;
  }
  Follow();
}

void Rope::Follow() {
  engine::LineRenderer* line = line_.get();
  if (!line) return;
  const std::size_t links = gameObject().childCount();
  // Links can disappear while the rope lives, so the point count is matched on every call.
  line->points.resize(links);
  for (std::size_t i = 0; i < links; ++i) line->points[i] = gameObject().child(i)->transform().position();
}

}  // namespace dino
