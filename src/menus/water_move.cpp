/*
 * Carries the title's showcase car over the water. The trigger starts a routine that stops the
 * car, waits half a second and swaps it for a boat; the boat follows a path, and the end of the
 * path swaps back, asks for the next car and reopens the trigger. crossing_ stays set for that
 * whole time, so one crossing can't start inside another.
 */
#include "menus/water_move.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "menus/role.hpp"

namespace dino {

void WaterMove::Awake() { points_.resize(paths.size()); }

void WaterMove::SetCollider(bool on) {
  for (auto* c : gameObject().GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

void WaterMove::OnTriggerEnter2D(engine::Collider2D& other) {
  // The body and the wheels of one car enter in the same step: one crossing.
  if (crossing_ || other.gameObject().tag().find("Player") == std::string::npos) return;
  if (!role) return;
  crossing_ = true;
  points_.resize(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (engine::GameObject* p = paths[i].get()) points_[i] = p->transform().position();
  StartRoutine(CrossRoutine());
}

engine::Routine WaterMove::CrossRoutine() {
  role->StopCar();
  SetCollider(false);
  co_await engine::Seconds{0.5};
  // Looked up again, since the role may have gone during the wait.
  Role* r = role.get();
  if (!r) co_return;
  engine::Handle<WaterMove> self(this);
  r->SwapVehicle(true, [self](engine::Transform& boat) {
    if (!self) return;
    // The boat's own position leads the path, so it sets off from where it appeared.
    std::vector<engine::Vec3> path{boat.position()};
    path.insert(path.end(), self->points_.begin(), self->points_.end());
    engine::PathOptions options;
    options.resolution = 10;
    options.orient = true;
    engine::tweens::Path(&boat.gameObject(), path, static_cast<float>(self->time), options)
        .SetEase(engine::Ease::Linear)
        .SetClock(engine::TweenClock::Fixed)
        .OnComplete([self] {
          if (!self) return;
          if (Role* owner = self->role.get()) {
            owner->SwapVehicle(false, nullptr);
            owner->ShowNextCar();
          }
          self->SetCollider(true);
          self->crossing_ = false;
        });
  });
}

}  // namespace dino
