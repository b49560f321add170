#include "core/auto_animator_enable.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/renderer.hpp"

namespace dino {

void AutoAnimatorEnable::Start() {
  _Animator = GetComponent<engine::ClipAnimator>();
  auto* r = GetComponent<engine::Renderer>();
  // Seen before this first frame (a hook already ran): stay on.
  Switch(r && r->isVisible());
}

void AutoAnimatorEnable::Switch(bool on) {
  if (engine::ClipAnimator* a = _Animator.get()) a->SetEnabled(on);
}

}  // namespace dino
