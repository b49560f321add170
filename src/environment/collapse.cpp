/*
 * Start freezes every rigidbody below this object; Crumble frees them, fades every sprite and
 * schedules the destruction of the whole. fallen_ makes it a one-way change.
 */
#include "environment/collapse.hpp"

#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void Collapse::Start() {
  for (auto* body : GetComponentsInChildren<engine::Rigidbody2D>(true)) body->SetConstraints(engine::kFreezeAll);
}

void Collapse::Crumble() {
  // A second call would queue a second destroy of what is already going.
  if (fallen_) return;
  fallen_ = true;
  for (auto* body : GetComponentsInChildren<engine::Rigidbody2D>(true)) body->SetConstraints(engine::kConstraintsNone);
  for (auto* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color clear = sprite->color;
    // Only alpha changes, so each piece keeps its tint while fading.
    clear.a = 0;
    engine::tweens::Value(
        sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, clear, time)
        .SetEase(engine::Ease::InQuart);
  }
  // The fade setters hold plain sprite pointers, so the object must outlast them: with 1.8 s of
  // fading it goes at 1.9 s.
  engine::Destroy(&gameObject(), time + 0.1f);
}

}  // namespace dino
