/*
 * Small helpers around a car that turn contacts and joint forces into reports, dust and sounds,
 * plus a simple self-driving car. Wheel and dust contacts count only against the obstacle layer.
 * Bump sounds are chosen each physics step from the vertical joint forces, with a lock per kind
 * that is held while its clip plays. The self-driving car applies torque only after it has been
 * switched to driving.
 */
#include "vehicles/car_parts.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "core/level_hub.hpp"
#include "vehicles/car.hpp"
#include "vehicles/driver.hpp"

namespace dino {

namespace {
bool OnGround(const engine::Collision2D& c) {
  // The layer is looked up once, at the first contact, and kept.
  static const int obstacle = engine::Layers::NameToLayer("Obstacle");
  return c.gameObject && c.gameObject->layer() == obstacle;
}
}  // namespace

void Wheel::Start() { car = GetComponentInParent<Car>(); }

engine::Routine Wheel::ReportLater(bool airborne) {
  co_await engine::Seconds{0.2};
  if (Car* c = car.get()) c->SetAirborne(airborne);
}

void Wheel::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!OnGround(c)) return;
  // A newer contact change replaces the waiting report: a wheel that lifts and lands again within
  // 0.2 s sends no airborne report from that hop.
  if (pending_) StopRoutine(pending_);
  pending_ = StartRoutine(ReportLater(false));
}

void Wheel::OnCollisionStay2D(const engine::Collision2D& c) {
  if (!OnGround(c)) return;
  // Lasting contact is reported at once, without the delay.
  if (Car* car_ = car.get()) car_->SetAirborne(false);
}

void Wheel::OnCollisionExit2D(const engine::Collision2D& c) {
  if (!OnGround(c)) return;
  if (pending_) StopRoutine(pending_);
  pending_ = StartRoutine(ReportLater(true));
}

void GroundCheck::SetInWater(bool water) {
  inWater = water;
  // Dust has to stop here, because contact events are ignored while in water and the exit would
  // not stop it.
  if (water)
    if (auto* f = fog.get()) f->Stop();
}

void GroundCheck::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (inWater || !OnGround(c)) return;
  if (auto* f = fog.get()) f->Play();
}

void GroundCheck::OnCollisionStay2D(const engine::Collision2D& c) {
  if (inWater || !OnGround(c)) return;
  // Restarts the dust when the wheel leaves the water while still touching the ground, where no
  // new enter event comes.
  if (auto* f = fog.get(); f && !f->isEmitting()) f->Play();
}

void GroundCheck::OnCollisionExit2D(const engine::Collision2D& c) {
  if (inWater || !OnGround(c)) return;
  if (auto* f = fog.get()) f->Stop();
}

void CarBumpy::Start() {
  car = GetComponent<Car>();
  if (Car* c = car.get()) {
    // Joints set on this component win; otherwise those of the car are taken.
    if (!frontJoint) frontJoint = c->frontJoint;
    if (!backJoint) backJoint = c->backJoint;
  }
}

void CarBumpy::FixedUpdate() {
  LevelHub* game = Hub();
  if (game && game->GetStage() == LevelStage::Title) return;
  float a = frontJoint ? frontJoint->reactionForce().y : 0;
  float b = backJoint ? backJoint->reactionForce().y : 0;
  // Downward forces are negative. Front -250 and back -160 sum to -410 and count as one double
  // bump; front -250 and back -100 play only the front one. Two forces of -200 already make -400,
  // so the single bumps below cannot both play in one step.
  if (a + b <= -400) {
    PlayBothBump();
    return;
  }
  if (a <= -200) PlayFrontBump();
  if (b <= -200) PlayBackBump();
}

void CarBumpy::PlayLocked(bool CarBumpy::*lock, const std::vector<std::string>& clips) {
  if (this->*lock) return;
  MgrAudio* audio = App::GetAudio();
  MgrTool* tool = App::GetTool();
  if (!audio || !tool || clips.empty()) return;
  // The lock is taken only once audio, timer and clips are present, since only the delayed call
  // below releases it. If no source comes back, the delay is zero.
  this->*lock = true;
  const std::string& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  engine::AudioSource* s = audio->PlayEffect(clip, 0.9f);
  engine::Handle<CarBumpy> self(this);
  tool->DelayCall(s ? s->clipLength() : 0, [self, lock] {
    if (CarBumpy* c = self.get()) c->*lock = false;
  });
}

void CarBumpy::PlayBothBump() {
  // PlayLocked tests the lock too, but without this check the driver would be asked to speak on
  // each step of a long bump.
  if (bothPlaying) return;
  PlayLocked(&CarBumpy::bothPlaying, {"car_quake01", "car_quake02"});
  if (Car* c = car.get())
    if (Driver* d = c->GetDriver()) d->PlayExcitedVoice();
}

void CarBumpy::PlayFrontBump() { PlayLocked(&CarBumpy::frontPlaying, {"car_bump1", "car_bump2", "car_bump3"}); }
void CarBumpy::PlayBackBump() { PlayLocked(&CarBumpy::backPlaying, {"car_bump4", "car_bump5"}); }

void CarBody::SetDriving(bool on) {
  driving = on;
  if (auto* b = body.get()) b->SetConstraints(on ? engine::kConstraintsNone : engine::kFreezeAll);
}

void CarBody::FixedUpdate() {
  if (!driving) return;
  engine::Rigidbody2D* b = body.get();
  // maxSpeed is compared with the body's speed, while speed is the torque given to the wheels.
  // Above the limit the car just rolls.
  if (!b || b->speed() > static_cast<float>(maxSpeed)) return;
  for (auto* w : {frontWheel.get(), backWheel.get()})
    if (w) w->AddTorque(-static_cast<float>(speed));  // clockwise: rolls right
}

}  // namespace dino
