/*
 * Keeps one Box2D body in step with a component's settings and its object's transform. The
 * settings live in fields, so they can be set before there is a body; EnsureBody builds the body
 * from them, and setters then change both field and body. Around a physics step, SyncFromTransform
 * takes in what moved the transform, BeforeStep turns queued moves into velocities, and AfterStep
 * restores the velocities, applies frozen axes and writes the pose back. The remembered pose and
 * transform stamp tell each direction whether there is anything new to copy.
 */
#include "engine/physics/rigidbody2d.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
// World units, tested on each axis separately. Differences this small count as rounding from the
// trips between body and transform, and cause no write.
constexpr float kPoseEpsilon = 1e-5f;
bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon; }
// Compares degrees without wrapping, so 0 and 360 count as different.
bool NearAngle(float a, float b) { return std::fabs(a - b) <= 1e-3f; }
}  // namespace

void Rigidbody2D::Describe(Fields<Rigidbody2D>& f) {
  f.Add("bodyType", &Rigidbody2D::bodyType_).Add("simulated", &Rigidbody2D::simulated_);
  // Box2D refuses negative damping; a negative mass means nothing.
  f.Add("useAutoMass", &Rigidbody2D::useAutoMass_).Add("mass", &Rigidbody2D::mass_, NumberRange::AtLeast(0));
  f.Add("drag", &Rigidbody2D::drag_, NumberRange::AtLeast(0));
  f.Add("angularDrag", &Rigidbody2D::angularDrag_, NumberRange::AtLeast(0));
  f.Add("gravityScale", &Rigidbody2D::gravityScale_).Add("constraints", &Rigidbody2D::constraints_);
  f.Add("continuous", &Rigidbody2D::continuous_).Add("sleepMode", &Rigidbody2D::sleepMode_);
  f.Add("velocity", &Rigidbody2D::velocity_).Add("angularVelocity", &Rigidbody2D::angularVelocity_);
  f.Check(physics_detail::NoZeroScale<Rigidbody2D>);
}

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

// The full mask must be set for the swap to kinematic: with only X and rotation frozen the body
// stays dynamic, and AfterStep holds the X axis.
int Rigidbody2D::EffectiveType() const {
  switch (bodyType_) {
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Dynamic: break;
  }
  // Frozen in every axis, a dynamic body moves only when a script moves it: kinematic meanwhile.
  return (constraints_ & kFreezeAll) == kFreezeAll ? b2_kinematicBody : b2_dynamicBody;
}

// Returns null while the object is in no scene, so callers test the result or body_. A second call
// just returns the body already made.
b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  Scene* scene = gameObject().scene();
  if (!scene) return nullptr;
  world_ = &scene->Extension<PhysicsWorld>();
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(EffectiveType());
  Transform& t = transform();
  def.position = ToB2(t.position().xy());
  def.angle = t.rotation() * kDegToRad;
  // A static body cannot move, so it starts at rest whatever the fields hold.
  def.linearVelocity = def.type == b2_staticBody ? b2Vec2_zero : ToB2(velocity_);
  def.angularVelocity = def.type == b2_staticBody ? 0 : angularVelocity_ * kDegToRad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = (constraints_ & kFreezeRotation) != 0;
  def.bullet = continuous_;
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  // The body is made even for a disabled component; it then exists without taking part until
  // ApplyEnabled turns it on.
  def.enabled = isActiveAndEnabled() && simulated_;
  def.userData.pointer = physics_detail::PackId(id());
  body_ = world_->world().CreateBody(&def);
  world_->Add(this);
  // The body was just placed from the transform, so the two agree as of now. Without this the next
  // sync would take older transform writes for new moves.
  RememberTransform();
  massDirty_ = true;
  world_->SyncNeeded();
  return body_;
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // Keep what a new body would need (a move to another scene's world, a re-enable).
  velocity_ = FromB2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
  // Loops over a copy, because the body of the loop adds to the world's collider list. Colliders
  // let go before the body is destroyed, since Box2D destroys a body's fixtures with it.
  for (Collider2D* c : std::vector(world_->colliders()))
    if (c->rigidbody_ == this) {
      c->Detach();
      // The collider goes back to the world flagged for attaching, so that it can be bound anew
      // once this body is gone.
      c->needsAttach_ = true;
      world_->SyncNeeded();
      c->world_ = world_;
      world_->Add(c);
    }
  world_->Remove(this);
  world_->world().DestroyBody(body_);  // its joints say goodbye and wait to be re-made
  // Cleared last, because the calls above still need both pointers. A null body_ makes a repeated
  // call return at the top, as when the destructor runs after OnDestroy.
  body_ = nullptr;
  world_ = nullptr;
}

// Drops the pointers without touching the body, which a Box2D world frees together with itself.
// Unlike DestroyBody it saves no velocity, and a later DestroyBody does nothing.
void Rigidbody2D::WorldGone() {
  body_ = nullptr;
  world_ = nullptr;
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  // EnsureBody may have returned a body made earlier while this component was disabled, so the
  // enabled state is applied separately.
  ApplyEnabled();
  // Colliders below that were static, or belonged to a body further up, now belong to this one.
  if (!world_) return;
  // Passes over colliders that are in no world yet, that are already bound here, or that resolve
  // to another body.
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true))
    if (c->world_ && c->rigidbody_ != this && c->attachedRigidbody() == this) {
      c->Detach();
      c->Attach();
    }
}

void Rigidbody2D::OnDisable() { ApplyEnabled(); }

void Rigidbody2D::OnDestroy() {
  // DestroyBody clears world_, so the pointer is copied first.
  PhysicsWorld* w = world_;
  DestroyBody();
  // Colliders going with this object have just let go of what they touched.
  if (w) w->DeliverPartings();
}

void Rigidbody2D::ApplyEnabled() {
  if (!body_) return;
  bool on = isActiveAndEnabled() && simulated_;
  if (on && !body_->IsEnabled()) {
    // The object may have moved while the body was off. The pose is set before SetEnabled so that
    // the body re-enters the simulation at its present place.
    body_->SetTransform(ToB2(transform().position().xy()), transform().rotation() * kDegToRad);
    RememberTransform();
  }
  body_->SetEnabled(on);
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  ApplyEnabled();
  if (on && body_) body_->SetAwake(true);
}

void Rigidbody2D::ApplyType() {
  if (!body_) return;
  auto type = static_cast<b2BodyType>(EffectiveType());
  if (body_->GetType() != type) {
    b2Vec2 v = body_->GetLinearVelocity();
    float w = body_->GetAngularVelocity();
    body_->SetType(type);
    ++typesSet_;
    // A kinematic body coasts at whatever velocity it has. One declared kinematic keeps its speed,
    // but a dynamic body made kinematic by a full freeze must be stopped, or it would drift on.
    if (type == b2_dynamicBody || bodyType_ == RigidbodyType2D::Kinematic) {
      body_->SetLinearVelocity(v);
      body_->SetAngularVelocity(w);
    } else {
      body_->SetLinearVelocity(b2Vec2_zero);
      body_->SetAngularVelocity(0);
    }
  }
  body_->SetFixedRotation((constraints_ & kFreezeRotation) != 0);
  body_->SetAwake(true);
  // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures,
  // which drops a custom mass or centre, so they are set again last.
  UpdateMass();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  ApplyType();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  constraints_ = c;
  if (world_) world_->BodyChanged();
  ApplyType();
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  SetConstraints(static_cast<RigidbodyConstraints2D>(on ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation)));
}

// Starts from the mass Box2D derives from the shapes, then scales it to the wanted mass and moves
// it to the wanted centre. Bodies that are not dynamic are skipped; ApplyType calls this again
// when the type changes.
void Rigidbody2D::UpdateMass() {
  massDirty_ = false;
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();  // from the live colliders' densities
  b2MassData md;
  body_->GetMassData(&md);
  float autoMass = md.mass;
  b2Vec2 c = md.center;
  // Box2D gives the inertia about the body's origin; taking off m·|c|² moves it to the centre of
  // mass. With mass 2, inertia 10 and centre (1, 0) that leaves 10 - 2 = 8.
  float iCentre = md.I - md.mass * b2Dot(c, c);
  bool hasShapes = autoMass > 0 && body_->GetFixtureList() != nullptr;
  float m = useAutoMass_ && hasShapes ? autoMass : std::max(mass_, 1e-4f);
  if (!hasShapes) {
    // A body of no shape still turns like a small disc rather than not at all.
    c = b2Vec2_zero;
    // This is ½·m·r² for a disc of radius 0.5.
    iCentre = 0.125f * m;
  } else {
    // The same shapes at another mass turn in proportion: from mass 2 to 6, an inertia of 8
    // becomes 24. With the centre still at (1, 0), the value handed back below is 24 + 6 = 30.
    iCentre *= m / autoMass;
  }
  // Stored so that mass() reports the derived value, which also stays in use if automatic mass is
  // switched off or the shapes go.
  if (useAutoMass_) mass_ = m;
  if (customCenter_) c = ToB2(center_);
  md.mass = m;
  md.center = c;
  md.I = iCentre + m * b2Dot(c, c);
  body_->SetMassData(&md);
}

void Rigidbody2D::SetMass(float kg) {
  mass_ = std::max(kg, 1e-4f);
  UpdateMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  UpdateMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_) return FromB2(body_->GetLocalCenter());
  return customCenter_ ? center_ : Vec2{};
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  customCenter_ = true;
  center_ = local;
  UpdateMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  customCenter_ = false;
  UpdateMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }

float Rigidbody2D::inertia() const {
  if (!body_) return 0;
  // Shifts the inertia from the body's origin to the centre of mass, as UpdateMass does.
  return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

void Rigidbody2D::SetDrag(float d) {
  drag_ = std::max(d, 0.0f);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.0f);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // A sleeping body is not integrated, so it would ignore the new gravity until something else
    // woke it.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetContinuous(bool on) {
  continuous_ = on;
  if (body_) body_->SetBullet(on);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  // Frozen axes take no speed, or the emulated freeze would fight it every step.
  if (constraints_ & kFreezePositionX) v.x = 0;
  if (constraints_ & kFreezePositionY) v.y = 0;
  velocity_ = v;
  if (body_ && body_->GetType() != b2_staticBody) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (constraints_ & kFreezeRotation) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  if (body_ && body_->GetType() != b2_staticBody) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// A force builds up until the next step and acts over its length; an impulse changes the velocity
// at once.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(ToB2(force), true);
  else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
  if (!body_) return;
  // Turns the direction only, without moving it: on a body rotated by 90 degrees, local (1, 0)
  // pushes along world (0, 1). AddForce then ignores bodies that are not dynamic.
  AddForce(FromB2(body_->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  else body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position().xy(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

void Rigidbody2D::SetPosition(Vec2 world) {
  if (body_) {
    body_->SetTransform(ToB2(world), body_->GetAngle());
    body_->SetAwake(true);
    // A move queued earlier would otherwise drag the body away from the new place in the next
    // step.
    hasMoveTarget_ = false;
  }
  if (body_) transform().SetPositionFromBody(world);
  else transform().SetPosition({world, transform().position().z});
  // Marks the write just made as already known, so that the next sync does not take it for a move
  // to follow.
  RememberTransform();
}

void Rigidbody2D::SetRotation(float degrees) {
  if (body_) {
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    body_->SetAwake(true);
    hasRotateTarget_ = false;
  }
  if (body_) transform().SetRotationFromBody(degrees);
  else transform().SetRotation(degrees);
  RememberTransform();
}

void Rigidbody2D::MovePosition(Vec2 world) {
  // A static body takes no velocity and could not travel to a target, so it is placed there
  // directly. Otherwise the target waits for BeforeStep, and a later call replaces it.
  if (!body_ || body_->GetType() == b2_staticBody) {
    SetPosition(world);
    return;
  }
  hasMoveTarget_ = true;
  world_->MoveQueued();
  moveTarget_ = world;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!body_ || body_->GetType() == b2_staticBody) {
    SetRotation(degrees);
    return;
  }
  hasRotateTarget_ = true;
  world_->MoveQueued();
  // Kept unwrapped: a body at 350 degrees sent to 10 turns back through 340 degrees, not forward
  // through 20.
  rotateTarget_ = degrees;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

Vec2 Rigidbody2D::GetPoint(Vec2 local) const {
  return body_ ? FromB2(body_->GetWorldPoint(ToB2(local))) : transform().TransformPoint({local, 0}).xy();
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

// Keeping body and transform in step ---------------------------------------------------------------

namespace {
struct Moves {
  bool byCode = false;  // code wrote this transform or one above it, or re-parented one
  bool any = false;     // that, or the physics write-back of a body above
};
// Climbs to the root, because a world pose depends on every ancestor. A code write settles the
// answer at once, while a physics write does not, since code may have moved something higher up. A
// null transform gives no moves, which AfterStep relies on for an object without a parent.
Moves MovesSince(const Transform* t, std::uint64_t since) {
  Moves m;
  for (; t; t = t->parent()) {
    if (t->movedStamp() > since) return {true, true};
    if (t->poseStamp() > since) m.any = true;
  }
  return m;
}
}  // namespace

void Rigidbody2D::RememberTransform() {
  Transform& t = transform();
  lastWorldPosition_ = t.position().xy();
  lastWorldRotation_ = t.rotation();
  // Takes the latest stamp of all transforms, not just this one's, so that earlier writes to
  // ancestors count as seen too.
  syncedStamp_ = Transform::latestStamp();
}

// Needs a body. Forcing skips the comparison with the remembered pose, which can still match the
// body although a parent has carried the transform elsewhere.
void Rigidbody2D::WriteTransform(bool force) {
  Transform& t = transform();
  Vec2 p = FromB2(body_->GetPosition());
  float deg = body_->GetAngle() * kRadToDeg;
  if (force || !Near(p, lastWorldPosition_)) {
    t.SetPositionFromBody(p);
    lastWorldPosition_ = p;
  }
  if (force || !NearAngle(deg, lastWorldRotation_)) {
    t.SetRotationFromBody(deg);
    lastWorldRotation_ = deg;
  }
  // Read after the writes above, or they would look like new moves at the next sync.
  syncedStamp_ = Transform::latestStamp();
}

void Rigidbody2D::FollowTransform() {
  RememberTransform();
  // Returning here leaves a sleeping body asleep when the transform was written without really
  // changing the pose.
  if (Near(lastWorldPosition_, FromB2(body_->GetPosition())) && NearAngle(lastWorldRotation_, body_->GetAngle() * kRadToDeg))
    return;
  body_->SetTransform(ToB2(lastWorldPosition_), lastWorldRotation_ * kDegToRad);
  body_->SetAwake(true);
}

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  Moves m = MovesSince(&transform(), syncedStamp_);
  if (!m.any) return;
  if (!m.byCode && body_->GetType() == b2_dynamicBody) {
    // Only the simulation moved a body above: a simulated body keeps its place in the world.
    WriteTransform(true);
    return;
  }
  // Code moved something, or the body is not dynamic: here the transform decides and the body
  // follows.
  FollowTransform();
}

void Rigidbody2D::BeforeStep(float dt) {
  if (!body_ || !body_->IsEnabled()) return;
  // Recorded even when no move is queued, because AfterStep puts frozen axes back to this
  // position.
  stepStart_ = FromB2(body_->GetPosition());
  restoreVelocity_ = hasMoveTarget_ || hasRotateTarget_;
  if (!restoreVelocity_ || dt <= 0) return;
  savedVelocity_ = FromB2(body_->GetLinearVelocity());
  savedAngularVelocity_ = body_->GetAngularVelocity();
  // The velocity that covers the gap in one step: 1 unit away with dt 0.02 gives 50 units per
  // second. The body sweeps there instead of jumping.
  if (hasMoveTarget_) body_->SetLinearVelocity(ToB2((moveTarget_ - stepStart_) / dt));
  if (hasRotateTarget_) body_->SetAngularVelocity((rotateTarget_ * kDegToRad - body_->GetAngle()) / dt);
  body_->SetAwake(true);
  hasMoveTarget_ = hasRotateTarget_ = false;
}

void Rigidbody2D::AfterStep() {
  if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  // The speed of a queued move served that one step only. It is undone before the freezes below,
  // so that they also clear frozen axes of the restored velocity.
  if (restoreVelocity_) {
    restoreVelocity_ = false;
    body_->SetLinearVelocity(ToB2(savedVelocity_));
    body_->SetAngularVelocity(savedAngularVelocity_);
  }
  if (constraints_ & kFreezePosition) {
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    if (constraints_ & kFreezePositionX) {
      p.x = stepStart_.x;
      v.x = 0;
    }
    if (constraints_ & kFreezePositionY) {
      p.y = stepStart_.y;
      v.y = 0;
    }
    // Moves the body only if a frozen axis really shifted, as each SetTransform makes Box2D update
    // its collision tree.
    if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
    body_->SetLinearVelocity(v);
  }
  if ((constraints_ & kFreezeRotation) && body_->GetAngularVelocity() != 0) body_->SetAngularVelocity(0);
  // A body above wrote its pose back first: this object moved with it, but a simulated body stays
  // where the step put it, and the others follow that body at the next sync.
  bool carried = MovesSince(transform().parent(), syncedStamp_).any;
  // Leaves syncedStamp_ old on purpose, so that SyncFromTransform still sees the parent's move and
  // makes this body follow.
  if (carried && body_->GetType() != b2_dynamicBody) return;
  // A sleeping body has not moved, so it needs no write unless a parent carried its transform
  // away.
  if (carried || body_->IsAwake()) WriteTransform(carried);
}

}  // namespace engine
