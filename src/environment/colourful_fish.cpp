/*
 * Patrols between two x bounds in FixedUpdate until Flee hands the movement to a tween, whose
 * completion calls EndDive to resume with the upper bounds. patrolling_ keeps the two from moving
 * the fish at once.
 */
#include "environment/colourful_fish.hpp"

#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void ColourfulFish::FixedUpdate() {
  if (!patrolling_) return;
  const float step = static_cast<float>(speed) * engine::Time::fixedDelta;
  transform().Translate({swimsRight_ ? step : -step, 0, 0});
  const float low = static_cast<float>(lowerBand_ ? leftDown : leftUp);
  const float high = static_cast<float>(lowerBand_ ? rightDown : rightUp);
  const float x = transform().position().x;
  if (x >= high) {
    swimsRight_ = false;
    // The picture faces left at scale 1, so swimming right needs the mirrored -1.
    transform().SetLocalScale({1, 1, 1});
  } else if (x <= low) {
    swimsRight_ = true;
    transform().SetLocalScale({-1, 1, 1});
  }
}

void ColourfulFish::Flee() {
  patrolling_ = false;
  transform().SetLocalScale({1, 1, 1});
  transform().SetRotation(-45);
  engine::Handle<ColourfulFish> self(this);
  engine::tweens::Move(&gameObject(), transform().position() + engine::Vec3{-20, 20, 0}, kFleeTime).OnComplete([self] {
    if (ColourfulFish* fish = self.get()) fish->EndDive();
  });
}

void ColourfulFish::EndDive() {
  patrolling_ = true;
  lowerBand_ = false;
  transform().SetRotation(0);
  // swimsRight_ kept its value through the dive. If the fish comes out left of leftUp, the next
  // FixedUpdate turns it right and it swims back into its band.
  transform().SetLocalScale({swimsRight_ ? -1.0f : 1.0f, 1, 1});
}

}  // namespace dino
