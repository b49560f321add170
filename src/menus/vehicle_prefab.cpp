/*
 * Brings a vehicle's preview on or off the stage and reports when it has arrived. ShowPreview sees
 * to the driver first; then a car calls back at once on its first showing and hops on later ones,
 * while a boat grows from nothing. The selection screen waits for that callback before it takes
 * another choice.
 */
#include "menus/vehicle_prefab.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "menus/menu_create.hpp"

namespace dino {

void VehiclePrefab::SeatDriver() {
  if (driver) return;
  // An id that names no driver seats the first one (the level does the same).
  std::string name = SavedKeys::DriverId();
  engine::Handle<VehiclePrefab> self(this);
  CreateMenuObject(driverPos.get(), name, [self](engine::GameObject* figure) {
    if (!self) return;
    self->driver = figure;
    figure->transform().SetLocalScale({0.83f, 0.83f, 0.83f});
  });
}

void VehiclePrefab::ShowPreview(bool show, Action arrived) {
  if (engine::GameObject* lock = lockGo.get()) lock->SetActive(false);
  SeatDriver();
  if (!show) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (isCar) {
    if (firstShow) {
      firstShow = false;
      if (arrived) arrived();
    } else {
      Hop(std::move(arrived));
    }
    return;
  }
  transform().SetLocalScale({0, 0, 0});
  engine::tweens::Scale(&gameObject(), engine::Vec3{1.2f, 1.2f, 1}, 0.2f).OnComplete([arrived] {
    if (arrived) arrived();
  });
}

void VehiclePrefab::Hop(Action done) {
  engine::Rigidbody2D* b = body.get();
  if (!b) {
    if (done) done();
    return;
  }
  engine::Handle<VehiclePrefab> self(this);
  // The goal is fixed once from the present height: with height 0.5, a body at y 2 is lifted to
  // 2.5.
  float to = b->position().y + height;
  hopTween = engine::tweens::Value(
                 b, [b] { return b->position().y; }, [b](float y) {
                   b->SetPosition({b->position().x, y});
                   // Vertical speed is cleared at each step of the lift, so it can't work against
                   // the tween.
                   b->SetVelocity({b->velocity().x, 0});
                 }, to, 0.2f)
                 .SetClock(engine::TweenClock::Fixed)
                 .OnComplete([self, done] {
                   if (!self || !done) return;
                   // A car that comes back therefore reports 0.6 seconds after it starts: 0.2
                   // rising, 0.4 waiting.
                   if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.4f, self.get(), done);
                 });
}

}  // namespace dino
