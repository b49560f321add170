/*
 * Flies a ball along a curved path and, on arrival, spawns the splash, tells the thrower and
 * removes itself.
 */
#include "dinosaurs/venom.hpp"

#include "core/game_helper.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/green_mucus.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void Venom::Launch(engine::Vec3 target, std::function<void()> onLanded, bool atDinosaur) {
  const engine::Vec3 from = transform().position();
  // The path needs a third point between start and target to bend; it is taken halfway along x.
  const float midX = (from.x + target.x) / 2;
  const engine::Vec2 top = GameHelper::ParabolaPoint(from.xy(), target.xy(), midX);
  // Side-on: the ball stays at its own depth all the way.
  std::vector<engine::Vec3> path{from, {top.x, top.y, from.z}, {target.x, target.y, from.z}};
  // If the ball is gone before it arrives, Land does not run and neither does the thrower's
  // callback.
  engine::Handle<Venom> self(this);
  engine::PathOptions options;
  options.resolution = 10;
  options.orient = true;
  engine::tweens::Path(&gameObject(), std::move(path), FlightTime(atDinosaur), options)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, atDinosaur, onLanded = std::move(onLanded)] {
        if (Venom* v = self.get()) v->Land(atDinosaur, onLanded);
      });
}

void Venom::Land(bool atDinosaur, const std::function<void()>& onLanded) {
  // The splash takes its template and position from the ball, so this comes before the ball is
  // destroyed.
  if (engine::GameObject* splash = engine::Instantiate(greenMucus, transform().position(), 0))
    if (auto* mucus = splash->GetComponent<GreenMucus>()) mucus->Land(atDinosaur);
  if (onLanded) onLanded();
  PlayShared(atDinosaur ? "split_shaung_dino" : "split_shaung_car");
  engine::Destroy(&gameObject());
}

}  // namespace dino
