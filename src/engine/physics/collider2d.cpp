#include "engine/physics/collider2d.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/object/game_object.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

float ColliderFrame::RadiusScale() const {
  return std::max(std::sqrt(m00 * m00 + m10 * m10), std::sqrt(m01 * m01 + m11 * m11));
}

bool ColliderFrame::Near(const ColliderFrame& o) const {
  auto n = [](float a, float b) { return std::fabs(a - b) <= 1e-5f; };
  return n(m00, o.m00) && n(m01, o.m01) && n(m10, o.m10) && n(m11, o.m11) && n(tx, o.tx) && n(ty, o.ty);
}

Collider2D::~Collider2D() { Detach(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The body it is attached to, when on its own object, is the nearest: it was the first on the
  // object when attached, components are only appended, and its removal detaches this collider.
  if (rigidbody_ && &rigidbody_->gameObject() == &gameObject()) return rigidbody_;
  // GetComponentInParent, but Rigidbody2D is final: a type compare finds the objects that hold
  // one, far cheaper than a failing cast on every component of every parent (a ground's case).
  // Every query re-syncs each collider, so the walk's answer is kept until a component comes or
  // goes or an object changes parents: the only things that can change it.
  std::uint64_t changes = SceneManager::componentChanges(), reparents = Transform::reparentCount();
  if (foundAtChanges_ == changes && foundAtReparents_ == reparents) return foundBody_;
  Rigidbody2D* found = nullptr;
  for (const GameObject* o = &gameObject(); o && !found; o = o->parent())
    for (auto& c : o->components())
      if (typeid(*c) == typeid(Rigidbody2D)) {
        found = static_cast<Rigidbody2D*>(c.get());
        break;
      }
  foundBody_ = found;
  foundAtChanges_ = changes;
  foundAtReparents_ = reparents;
  return found;
}

b2Body* Collider2D::body() const {
  if (rigidbody_) return rigidbody_->body_;
  return ownBody_;
}

bool Collider2D::live() const {
  if (!filterOn_ || fixtures_.empty()) return false;
  b2Body* b = body();
  return b && b->IsEnabled();
}

ColliderFrame Collider2D::ComputeFrame() const {
  // Collider-local → world through the transform (scale included), then world → body (no scale).
  // The body's pose is taken from its object's transform, not from the b2Body: the write-back lets
  // the two differ by a hair, and a frame that followed that hair would rebuild (and so wake and
  // re-touch) resting bodies every few steps.
  const Transform& t = transform();
  const Transform& owner = rigidbody_ ? rigidbody_->transform() : t;
  Vec2 o = t.TransformPoint({0, 0, 0}).xy();
  Vec2 ex = t.TransformPoint({1, 0, 0}).xy() - o;
  Vec2 ey = t.TransformPoint({0, 1, 0}).xy() - o;
  Vec2 bp = &owner == &t ? o : owner.position().xy();
  float angle = owner.rotation() * kDegToRad;
  float c = std::cos(angle), s = std::sin(angle);
  auto toBodyDir = [&](Vec2 v) { return Vec2{c * v.x + s * v.y, -s * v.x + c * v.y}; };
  Vec2 bx = toBodyDir(ex), by = toBodyDir(ey), bo = toBodyDir(o - bp);
  return {bx.x, by.x, bx.y, by.y, bo.x, bo.y};
}

bool Collider2D::Flat() const {
  return !transform().parent() && (!rigidbody_ || &rigidbody_->gameObject() == &gameObject());
}

void Collider2D::Attach() {
  needsAttach_ = false;
  if (world_ && (ownBody_ || rigidbody_)) return;
  Scene* scene = gameObject().scene();
  if (!scene) return;
  PhysicsWorld& w = scene->Extension<PhysicsWorld>();
  if (!world_) w.Add(this);
  world_ = &w;
  rigidbody_ = gameObject().GetComponentInParent<Rigidbody2D>();
  if (rigidbody_ && !rigidbody_->EnsureBody()) rigidbody_ = nullptr;
  if (!rigidbody_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(transform().position().xy());
    def.angle = transform().rotation() * kDegToRad;
    def.userData.pointer = physics_detail::PackId(id());
    ownBody_ = w.world().CreateBody(&def);
  }
  BuildFixtures();
}

void Collider2D::Detach() {
  DestroyFixtures();
  if (ownBody_ && world_) world_->world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  Rigidbody2D* rb = rigidbody_;
  rigidbody_ = nullptr;
  if (rb) rb->massDirty_ = true;
  if (world_) {
    world_->SyncNeeded();
    world_->Remove(this);
  }
  world_ = nullptr;
  needsAttach_ = false;
}

void Collider2D::WorldGone() {
  fixtures_.clear();
  fixturesStamp_ = ++fixturesMade_;
  ownBody_ = nullptr;
  rigidbody_ = nullptr;
  world_ = nullptr;
  needsAttach_ = true;
}

void Collider2D::DestroyFixtures() {
  b2Body* b = body();
  if (b && world_)
    for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
  fixtures_.clear();
  fixturesStamp_ = ++fixturesMade_;
}

namespace {
class FixtureSink final : public ShapeSink {
public:
  FixtureSink(b2Body* body, b2FixtureDef def, std::vector<b2Fixture*>& out) : body_(body), def_(def), out_(out) {}
  void Add(const b2Shape& shape) override {
    def_.shape = &shape;
    out_.push_back(body_->CreateFixture(&def_));
  }

private:
  b2Body* body_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>& out_;
};
}  // namespace

void Collider2D::BuildFixtures() {
  DestroyFixtures();
  b2Body* b = body();
  if (!b) return;
  frame_ = ComputeFrame();
  Transform& t = transform();
  builtFlat_ = Flat();
  builtScale_ = t.localScale();
  lastLocalPosition_ = t.localPosition();
  lastLocalRotation_ = t.localRotation();
  filterOn_ = isActiveAndEnabled();
  b2FixtureDef def;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.isSensor = isTrigger_;
  def.density = filterOn_ ? density_ : 0.0f;
  def.userData.pointer = physics_detail::PackId(id());
  layer_ = gameObject().layer();
  category_ = Layers::Mask(layer_);
  mask_ = Physics2D::GetLayerCollisionMask(layer_);
  settingsGeneration_ = Physics2D::settingsGeneration();
  FixtureSink sink(b, def, fixtures_);
  BuildShapes(frame_, sink);
  fixturesStamp_ = ++fixturesMade_;
  if (rigidbody_) rigidbody_->UpdateMass();
}

void Collider2D::ApplyFilter() {
  layer_ = gameObject().layer();
  category_ = Layers::Mask(layer_);
  mask_ = Physics2D::GetLayerCollisionMask(layer_);
  settingsGeneration_ = Physics2D::settingsGeneration();
  bool on = isActiveAndEnabled();
  bool densityChange = on != filterOn_;
  filterOn_ = on;
  for (b2Fixture* f : fixtures_) {
    if (densityChange) f->SetDensity(on ? density_ : 0.0f);
    f->Refilter();
  }
  if (ownBody_) {
    // A lone static collider leaves the broad-phase outright while off.
    if (on && !ownBody_->IsEnabled())
      ownBody_->SetTransform(ToB2(transform().position().xy()), transform().rotation() * kDegToRad);
    ownBody_->SetEnabled(on);
  }
  if (densityChange && rigidbody_) {
    rigidbody_->massDirty_ = true;
    if (world_) world_->SyncNeeded();
  }
}

void Collider2D::Rebuild() {
  if (world_ && body()) BuildFixtures();
}

namespace {
// The newest change of the object's pose or of any above it (which carry it along).
std::uint64_t NewestPoseChange(const GameObject& o) {
  std::uint64_t newest = 0;
  for (const GameObject* p = &o; p; p = p->parent()) newest = std::max(newest, p->transform().poseStamp());
  return newest;
}
}  // namespace

void Collider2D::SyncFromTransform() {
  // Every query syncs every collider, and most have seen nothing change since they last looked:
  // no move of theirs or above, the same layer, settings and body. Then the look below would do nothing.
  const std::uint64_t newestPose = NewestPoseChange(gameObject());
  if (!needsAttach_ && syncedAt_ != 0 && layer_ == gameObject().layer() &&
      settingsGeneration_ == Physics2D::settingsGeneration() && newestPose <= syncedAt_ &&
      rigidbody_ == attachedRigidbody())
    return;
  if (needsAttach_) {
    Detach();
    Attach();
    return;
  }
  if (!body()) return;
  if (layer_ != gameObject().layer() || settingsGeneration_ != Physics2D::settingsGeneration()) ApplyFilter();
  Transform& t = transform();
  if (ownBody_) {
    // A static collider of its own follows its transform like a kinematic body would.
    Vec2 p = t.position().xy();
    float a = t.rotation() * kDegToRad;
    if (std::fabs(p.x - ownBody_->GetPosition().x) > 1e-6f || std::fabs(p.y - ownBody_->GetPosition().y) > 1e-6f ||
        std::fabs(a - ownBody_->GetAngle()) > 1e-6f)
      ownBody_->SetTransform(ToB2(p), a);
  }
  if (rigidbody_ != attachedRigidbody()) {  // re-parented, or a body came or went
    Detach();
    Attach();
    return;
  }
  // Nothing below moves a transform: what this look saw stays current until a newer stamp.
  syncedAt_ = Transform::latestStamp();
  // Scale changes and child moves relative to the body reshape the fixtures. On its body's own
  // object at the top of the scene the frame is the object's scale alone: nothing else to check.
  if (builtFlat_ && t.localScale() == builtScale_ && Flat()) return;
  // The frame is made of the transforms from this object up to the top (its body's among them):
  // while none of them has moved since the last look, it is what it was then.
  if (newestPose <= frameCheckedAt_) return;
  frameCheckedAt_ = Transform::latestStamp();
  if (!ComputeFrame().Near(frame_)) BuildFixtures();
}

void Collider2D::OnEnable() {
  if (!world_ || needsAttach_) {
    Detach();
    Attach();
  } else {
    ApplyFilter();
  }
}

void Collider2D::OnDisable() {
  if (world_) ApplyFilter();
}

void Collider2D::OnDestroy() {
  PhysicsWorld* w = world_;
  Detach();
  if (w) w->DeliverPartings();
}

void Collider2D::SetOffset(Vec2 local) {
  offset_ = local;
  Rebuild();
}

void Collider2D::SetTrigger(bool on) {
  isTrigger_ = on;
  Rebuild();
}

void Collider2D::SetDensity(float d) {
  density_ = std::max(d, 0.0f);
  for (b2Fixture* f : fixtures_) f->SetDensity(filterOn_ ? density_ : 0.0f);
  if (rigidbody_) rigidbody_->UpdateMass();
}

void Collider2D::SetMaterial(PhysicsMaterial2D m) {
  material_ = m;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(m.friction);
    f->SetRestitution(m.bounciness);
  }
}

void Collider2D::GetBounds(Vec2& min, Vec2& max) const {
  min = {kInfinity, kInfinity};
  max = {-kInfinity, -kInfinity};
  for (b2Fixture* f : fixtures_)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
      min = {std::min(min.x, box.lowerBound.x), std::min(min.y, box.lowerBound.y)};
      max = {std::max(max.x, box.upperBound.x), std::max(max.y, box.upperBound.y)};
    }
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(world))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const { return world_ && world_->Touching(*this, other); }

bool Collider2D::IsTouchingLayers(unsigned layerMask) const { return world_ && world_->TouchingLayers(*this, layerMask); }

}  // namespace engine
