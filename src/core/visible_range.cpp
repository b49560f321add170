/*
 * Switches a target object on and off as the renderer on the same object enters and leaves camera
 * view, and marks that state in the object's own name. Start records the offset and settles the
 * first state. From then on the visibility callbacks go through Apply, while Update moves the
 * region after its target.
 */
#include "core/visible_range.hpp"

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/renderer.hpp"

namespace dino {
namespace {
engine::Handle<engine::GameObject> gVisibleRoot;
}

engine::GameObject* VisibleRange::VisibleRoot() { return gVisibleRoot.get(); }

bool VisibleRange::RendererVisible() const {
  auto* r = GetComponent<engine::Renderer>();
  return r && r->isVisible();
}

void VisibleRange::Start() {
  engine::GameObject* target = _Target.get();
  if (target) _Offset = target->transform().position() - transform().position();
  if (_BaseName.empty()) _BaseName = gameObject().name();
  if (!gVisibleRoot) gVisibleRoot = engine::GameObject::Create("Visible Root");  // dies with its scene
  if (!target) {
    engine::Log::Warning("target is null ");
    return;
  }
  bool visible = RendererVisible();
  // Start only ever switches the target off; switching it on is left to Apply.
  if (!visible) target->SetActive(false);
  Rename(visible);
}

void VisibleRange::Rename(bool visible) {
  // Built from the stored base name, so prefixes never pile up.
  gameObject().SetName((visible ? "( 0 0 )   " : "( -  - )   ") + _BaseName);
}

void VisibleRange::Apply(bool visible) {
  if (_BaseName.empty()) _BaseName = gameObject().name();  // seen before its first frame
  if (engine::GameObject* target = _Target.get()) target->SetActive(visible);
  Rename(visible);
}

void VisibleRange::Update() {
  engine::GameObject* target = _Target.get();
  if (isFollow && target) transform().SetPosition(target->transform().position() - _Offset);
}

}  // namespace dino
