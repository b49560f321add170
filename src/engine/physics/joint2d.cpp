/*
 * Keeps a Joint2D component and its Box2D joint in step. Attach finds both bodies, registers with
 * the physics world, works out the anchors and calls the subclass's Create; Detach undoes this.
 * When a body is not ready, needsAttach_ marks the joint for another try. The setters here store
 * their value and go through Rebuild, which acts on a live joint only.
 */
#include "engine/physics/joint2d.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

Joint2D::~Joint2D() { Detach(); }

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void Joint2D::Attach() {
  needsAttach_ = false;
  if (joint_) return;
  Rigidbody2D* own = attachedRigidbody();
  b2Body* a = own ? own->EnsureBody() : nullptr;
  if (!a) {
    needsAttach_ = true;  // a body may come later
    return;
  }
  PhysicsWorld* w = own->world_;
  if (world_ != w) {
    if (world_) world_->Remove(this);
    w->Add(this);
    world_ = w;
  }
  Rigidbody2D* other = connectedBody_.get();
  b2Body* b = other ? other->EnsureBody() : w->ground();
  // Box2D cannot join a body to itself or to one in another world, so those cases wait just as a
  // missing body does.
  if (!b || (other && other->world_ != w) || a == b) {
    needsAttach_ = true;
    return;
  }
  Vec2 anchorA = transform().TransformPoint({anchor_, 0}).xy();
  Vec2 anchorB;
  if (autoConfigureConnectedAnchor_) {
    anchorB = anchorA;
    // With this object at (2, 0) and the other at (5, 0), both unrotated and unscaled, anchor (0,
    // 1) gives anchorA (2, 1) and connectedAnchor_ (-3, 1).
    connectedAnchor_ = other ? other->transform().InverseTransformPoint({anchorA, 0}).xy() : anchorA;
  } else {
    anchorB = other ? other->transform().TransformPoint({connectedAnchor_, 0}).xy() : connectedAnchor_;
  }
  joint_ = Create(w->world(), {a, b, anchorA, anchorB});
  if (joint_) joint_->GetUserData().pointer = physics_detail::PackId(id());
}

// A repeated call finds both pointers null and destroys nothing twice. DestroyJoint has to run
// before world_ is cleared.
void Joint2D::Detach() {
  if (joint_ && world_) world_->world().DestroyJoint(joint_);
  joint_ = nullptr;
  if (world_) world_->Remove(this);
  world_ = nullptr;
  needsAttach_ = false;
}

// No DestroyJoint here: a b2World frees its joints along with itself.
void Joint2D::WorldGone() {
  joint_ = nullptr;
  world_ = nullptr;
  needsAttach_ = true;
}

void Joint2D::Rebuild() {
  if (!joint_) return;
  world_->world().DestroyJoint(joint_);
  joint_ = nullptr;
  Attach();
}

void Joint2D::OnEnable() { Attach(); }

void Joint2D::OnDisable() { Detach(); }

void Joint2D::OnDestroy() { Detach(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  if (joint_) Rebuild();
}

void Joint2D::SetAnchor(Vec2 local) {
  anchor_ = local;
  Rebuild();
}

void Joint2D::SetConnectedAnchor(Vec2 local) {
  connectedAnchor_ = local;
  // Left on, Attach would overwrite the given point.
  autoConfigureConnectedAnchor_ = false;
  Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
  enableCollision_ = on;
  Rebuild();
}

Vec2 Joint2D::reactionForce() const {
  if (!joint_ || !world_) return {};
  // Box2D keeps impulses and multiplies by the inverse step: 3 N·s over 0.02 s reads 150 N.
  return FromB2(joint_->GetReactionForce(1.0f / world_->lastStep()));
}

float Joint2D::reactionTorque() const {
  if (!joint_ || !world_) return 0;
  return joint_->GetReactionTorque(1.0f / world_->lastStep());
}

}  // namespace engine
