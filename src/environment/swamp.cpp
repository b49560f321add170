/*
 * Brakes the player's car and floats its wheels while they are in a trigger area. Entry sets the
 * braking mode and gives a wheel a FloatingObject, listed in floaters_; exit undoes both.
 * FixedUpdate first releases whatever has gone or strayed outside the area, then applies buoyancy
 * to the wheels still listed.
 */
#include "environment/swamp.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/floating_object.hpp"
#include "environment/timber.hpp"
#include "vehicles/car.hpp"

namespace dino {

namespace {

bool TagHasPlayer(const engine::GameObject& o) { return o.tag().find("Player") != std::string::npos; }

// The car of a "Player" collider: on the collider's object or above it.
Car* CarOf(engine::Collider2D& c) {
  if (engine::Rigidbody2D* body = c.attachedRigidbody())
    if (Car* car = body->GetComponent<Car>()) return car;
  return c.GetComponentInParent<Car>();
}

bool OnWheelLayer(const engine::Collider2D& c) {
  const int wheel = engine::Layers::NameToLayer("Wheel");
  // The test for a negative number keeps a failed layer lookup from matching.
  return wheel >= 0 && c.gameObject().layer() == wheel;
}

}  // namespace

void Swamp::Start() {
  for (engine::Collider2D* c : gameObject().GetComponents<engine::Collider2D>())
    if (c->isTrigger()) {
      // The first trigger collider found is the mud's area; solid colliders on the same object
      // don't count towards its bounds.
      area_ = c;
      break;
    }
}

float Swamp::SurfaceY() const {
  if (const engine::Collider2D* area = area_.get()) {
    engine::Vec2 min, max;
    area->GetBounds(min, max);
    // Bounds with min above max hold no area, so the object's own height is used instead.
    if (min.y <= max.y) return max.y;
  }
  return transform().position().y;
}

void Swamp::OnTriggerEnter2D(engine::Collider2D& other) {
  if (TagHasPlayer(other.gameObject()))
    if (Car* car = CarOf(other)) {
      car->SetBraking(true);
      // Remembered so that FixedUpdate can release the brakes when no exit is raised.
      braked_ = car;
    }
  if (OnWheelLayer(other)) {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    // A wheel already afloat keeps the one it has.
    if (!body || other.GetComponent<FloatingObject>()) return;
    auto* floater = other.gameObject().AddComponent<FloatingObject>();
    floater->_Density = kWheelDensity;
    floater->_SinikDepth = sinikDepth;
    floater->_FixRotation = false;
    floater->_Size = {2, 2};
    floaters_.push_back({body, floater});
    return;
  }
  if (!other.isTrigger() && other.GetComponent<Branch>())
    if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_04_04");
}

void Swamp::OnTriggerExit2D(engine::Collider2D& other) {
  if (TagHasPlayer(other.gameObject()))
    if (Car* car = CarOf(other)) {
      car->SetBraking(false);
      braked_ = nullptr;
    }
  if (!OnWheelLayer(other)) return;
  FloatingObject* floater = other.GetComponent<FloatingObject>();
  if (!floater) return;
  // Entries whose floater has already gone are dropped in the same pass.
  std::erase_if(floaters_, [floater](const Floater& f) { return f.floater.get() == floater || !f.floater; });
  engine::Destroy(floater);
}

void Swamp::FixedUpdate() {
  // A car or a wheel carried out of the mud in a way that raised no exit (lifted out, held still)
  // brakes and floats no more.
  float left = -1e9f, right = 1e9f;
  // Only x is checked. Without usable bounds the limits stay at plus and minus 1e9, so in practice
  // nothing counts as outside.
  if (const engine::Collider2D* area = area_.get()) {
    engine::Vec2 min, max;
    area->GetBounds(min, max);
    if (min.x <= max.x) left = min.x, right = max.x;
  }
  if (Car* car = braked_.get()) {
    const float x = car->transform().position().x;
    if (x < left || x > right) {
      car->SetBraking(false);
      braked_ = nullptr;
    }
  }
  std::erase_if(floaters_, [&](const Floater& f) {
    const engine::Rigidbody2D* body = f.body.get();
    const bool gone = !body || !f.floater || body->position().x < left || body->position().x > right;
    // The component has to go along with the entry: a wheel that came back still carrying one
    // would be turned away in OnTriggerEnter2D and never listed again.
    if (gone && f.floater) engine::Destroy(f.floater.get());
    return gone;
  });
  const float surface = SurfaceY();
  // The handles need no check here, because the sweep above has just removed entries with a dead
  // body or floater.
  for (const Floater& f : floaters_) ApplyBuoyancy(*f.body.get(), *f.floater.get(), surface);
}

}  // namespace dino
