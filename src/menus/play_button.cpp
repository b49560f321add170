/*
 * Two tween chains whose completion callbacks start the next step, holding handles so that a chain
 * stops once its object is gone.
 */
#include "menus/play_button.hpp"

#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void PlayButton::SlideIn(engine::GameObject* button, engine::RotateMode turn, std::function<void()> arrived) {
  if (!button) return;
  engine::Handle<engine::GameObject> b(button);
  float x = button->transform().localPosition().x;
  // The move is relative to where the button stands: local x 5 ends at -7.
  engine::tweens::MoveLocalX(button, x - 12, 1.0f)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([b, turn, arrived] {
        if (!b) return;
        engine::tweens::RotateLocal(b.get(), 360, 0.5f, turn).OnComplete([b, arrived] {
          if (!b) return;
          // 360 and 0 look alike, so the reset cannot be seen.
          b->transform().SetLocalRotation(0);
          if (arrived) arrived();
        });
      });
}

void PlayButton::Breathe(engine::GameObject* picture, engine::GameObject* ring, bool shrink) {
  if (!picture) return;
  engine::Handle<engine::GameObject> pic(picture), r(ring);
  engine::tweens::Scale(picture, shrink ? 0.9f : 1.0f, 0.75f)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([r] {
        if (r) r->transform().SetLocalRotation(r->transform().localRotation() + 240 * engine::Time::delta);
      })
      .OnComplete([pic, r, shrink] {
        // The flag flips on each pass, giving 0.9, 1, 0.9; a lost ring only stops the turning.
        if (pic) Breathe(pic.get(), r.get(), !shrink);
      });
}

}  // namespace dino
