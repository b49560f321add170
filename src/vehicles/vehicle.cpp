#include "vehicles/vehicle.hpp"

#include <algorithm>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "level/game_controller.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

void Vehicle::Awake() {
  gameController = GameController::Find();
  bodyCollider = GetComponent<engine::Collider2D>();
  body = GetComponent<engine::Rigidbody2D>();
  if (auto* c = bodyCollider.get()) c->SetEnabled(false);
  rightMaxSpeed = leftMaxSpeed = maxSpeed;
}

engine::Rigidbody2D* Vehicle::GetBody() const { return body.get(); }

void Vehicle::SetController(PlayerController* player) {
  controller = player;
  if (auto* c = bodyCollider.get()) c->SetEnabled(true);
}

void Vehicle::AddBuff(std::unique_ptr<VehicleBuff> buff) {
  if (!buff) return;
  if (!buffs.empty()) RemoveBuff(buffs.front().get());
  buffs.push_back(std::move(buff));
  buffs.back()->OnApply();
}

void Vehicle::RemoveBuff(VehicleBuff* buff) {
  auto it = std::find_if(buffs.begin(), buffs.end(), [buff](auto& b) { return b.get() == buff; });
  if (it == buffs.end()) return;
  std::unique_ptr<VehicleBuff> held = std::move(*it);  // alive through its OnRemove
  buffs.erase(it);
  held->OnRemove();
}

void Vehicle::UpdateBuffs(float dt) {
  std::vector<VehicleBuff*> held;
  for (auto& b : buffs) held.push_back(b.get());
  for (VehicleBuff* b : held)
    if (std::any_of(buffs.begin(), buffs.end(), [b](auto& x) { return x.get() == b; })) b->Tick(dt);
}

void Vehicle::PhysicsStep() {
  if (isMoving) MoveStep();
  else IdleStep();
  engine::Vec2 velocity = body ? body->velocity() : engine::Vec2{};
  if (GameController* game = gameController.get()) game->OnVehicleMotion(velocity, cameraOffset);
}

void Vehicle::AdvancePursuit() {
  GameController* game = gameController.get();
  if (!game) return;
  transform().Translate({game->pursuitSpeed * engine::Time::delta, 0, 0});
}

engine::Routine Vehicle::FireCooldown() {
  if (coolingDown) {
    co_await engine::NextFrame{};
    co_return;
  }
  coolingDown = true;
  engine::Handle<Vehicle> self(this);
  co_await engine::Seconds{bulletCD};
  if (Vehicle* v = self.get()) {
    v->canFire = true;
    v->coolingDown = false;
  }
}

void Vehicle::PlayDriver(const std::string& once) {
  engine::SkeletonAnimation* skeleton = driverSkeleton.get();
  if (!skeleton || once.empty()) return;
  skeleton->SetAnimation(0, once, false);
  if (!idle.empty()) skeleton->AddAnimation(0, idle, true, 0);
}

void Vehicle::PlayFrighten() { PlayDriver(frighten); }
void Vehicle::PlayBrake() { PlayDriver(brake); }
void Vehicle::PlayFocus() { PlayDriver(frown); }
void Vehicle::PlayCheer() { PlayDriver(engine::Random::Range(0, 2) == 0 ? cheer1 : cheer2); }

}  // namespace dino
