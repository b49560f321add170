/*
 * Times a power-up and turns its effect on the vehicle on and off. OnApply sets a field on the
 * player's vehicle, Advance adds up the time, and Expire asks the player controller to drop it,
 * which leads to OnRemove. The vehicle is reached through the player handle each time, so a
 * missing player or vehicle makes the effect a no-op.
 */
#include "vehicles/vehicle_buff.hpp"

#include "core/level_hub.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {
Vehicle* VehicleOf(const engine::Handle<PlayerController>& player) {
  PlayerController* p = player.get();
  return p ? p->GetVehicle() : nullptr;
}
}  // namespace

VehicleBuff::VehicleBuff(BuffKind k, float d, PlayerController* p)
    : kind(k), duration(d), player(p) {}

void VehicleBuff::OnRemove() {
  if (LevelHub* game = Hub()) game->OnBuffEnded(kind);
}

void VehicleBuff::Tick(float dt) {
  if (Advance(dt)) Expire();
}

bool VehicleBuff::Advance(float dt) {
  elapsed += dt;
  // Reaching the duration exactly counts as expired, so a duration of zero ends at the first call.
  return elapsed >= duration;
}

void VehicleBuff::Expire() {
  // After this call the power-up may already be destroyed, so nothing may touch it afterwards.
  if (PlayerController* p = player.get()) p->RemoveBuff(this);
}

std::unique_ptr<VehicleBuff> VehicleBuff::Make(BuffKind kind, float duration, PlayerController* player) {
  switch (kind) {
    case BuffKind::huge: return std::make_unique<HugeBuff>(duration, player);
    case BuffKind::division: return std::make_unique<DivisionBuff>(duration, player);
    case BuffKind::guidance: return std::make_unique<GuidanceBuff>(duration, player);
    case BuffKind::anaesthesia: return std::make_unique<AnaesthesiaBuff>(duration, player);
  }
  // Reached only by a value outside the four kinds; Vehicle::AddBuff ignores the null.
  return nullptr;
}

void HugeBuff::OnApply() {
  if (Vehicle* v = VehicleOf(player)) v->isHuge = true;
}
void HugeBuff::OnRemove() {
  VehicleBuff::OnRemove();
  if (Vehicle* v = VehicleOf(player)) v->isHuge = false;
}
void DivisionBuff::OnApply() {
  if (Vehicle* v = VehicleOf(player)) v->fireNum = 3;
}
void DivisionBuff::OnRemove() {
  VehicleBuff::OnRemove();
  // Goes back to the fixed default of 1, not to a remembered count.
  if (Vehicle* v = VehicleOf(player)) v->fireNum = 1;
}
void GuidanceBuff::OnApply() {
  if (Vehicle* v = VehicleOf(player)) v->isGuide = true;
}
void GuidanceBuff::OnRemove() {
  VehicleBuff::OnRemove();
  if (Vehicle* v = VehicleOf(player)) v->isGuide = false;
}
void AnaesthesiaBuff::OnApply() {
  if (Vehicle* v = VehicleOf(player)) v->isAnaesthesia = true;
}
void AnaesthesiaBuff::OnRemove() {
  VehicleBuff::OnRemove();
  if (Vehicle* v = VehicleOf(player)) v->isAnaesthesia = false;
}

}  // namespace dino
