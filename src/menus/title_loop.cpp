#include "menus/title_loop.hpp"

#include "engine/camera/follow_camera.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "menus/role.hpp"

namespace dino {
namespace {

/// Moves an object and every body under it by dx, keeping their speeds, so a moving car carries on.
void Shift(engine::GameObject* o, float dx) {
  engine::Vec3 p = o->transform().position();
  o->transform().SetPosition({p.x + dx, p.y, p.z});
  for (auto* body : o->GetComponentsInChildren<engine::Rigidbody2D>()) {
    engine::Vec3 b = body->transform().position();
    body->SetPosition({b.x, b.y});
  }
}

}  // namespace

void TitleLoop::FixedUpdate() {
  Role* r = role.get();
  if (!r || period <= 0) return;
  CarBody* car = r->CurrentCar();
  if (!car || !car->gameObject().activeInHierarchy()) return;
  engine::GameObject& root = car->gameObject();
  if (root.transform().position().x < wrapX) return;
  Shift(&root, -period);
  if (engine::FollowCamera* cam = r->camera2D.get()) {
    engine::Vec3 c = cam->transform().position();
    cam->transform().SetPosition({c.x - period, c.y, c.z});
  }
  ++wraps_;
}

}  // namespace dino
