/*
 * Slows the level's vehicle inside a patch of grass and shows the grass parting on the side it
 * crosses. Enter and exit work as a pair: each calls its slow-patch helper, plays a sound,
 * compares x positions to find the side and passes the matching animation to Part.
 */
#include "environment/slow_grass.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/level_hub.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "environment/vehicle_slow.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {

// Matches any tag that contains "Player", not just the exact word.
bool IsPlayer(const engine::Collider2D& c) { return c.gameObject().tag().find("Player") != std::string::npos; }

Vehicle* TheVehicle() {
  LevelHub* hub = LevelHub::Current();
  return hub ? hub->VehicleAs<Vehicle>() : nullptr;
}

void Play(const char* clip) {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(clip);
}

}  // namespace

void SlowGrass::Awake() { skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true); }

void SlowGrass::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  Vehicle* vehicle = TheVehicle();
  if (!vehicle) return;
  EnterSlowPatch(*vehicle, other, slowSpeed);
  Play("dt_grass_in");
  // With the grass at x 10, a collider at 8 plays the left leaves and forwardIn; one at 10 or more
  // counts as right.
  const bool fromLeft = other.transform().position().x < transform().position().x;
  Part(fromLeft, fromLeft ? forwardIn : backwardIn);
}

void SlowGrass::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  Vehicle* vehicle = TheVehicle();
  if (!vehicle) return;
  LeaveSlowPatch(*vehicle, slowSpeed);
  Play("dt_grass_out");
  const bool toLeft = other.transform().position().x < transform().position().x;
  // Passing through from left to right gives forwardIn, then forwardOut; turning back to the left
  // gives backwardOut.
  Part(toLeft, toLeft ? backwardOut : forwardOut);
}

void SlowGrass::Part(bool left, const std::string& animation) {
  if (engine::ParticleSystem* leaves = (left ? leftLeave : rightLeave).get()) leaves->Play();
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, animation, false);
    s->AddAnimation(0, anim, true);
  }
}

}  // namespace dino
