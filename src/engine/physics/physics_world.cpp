#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <bit>
#include <typeinfo>
#include <utility>

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

Collider2D* physics_detail::ColliderOf(const b2Fixture* fixture) {
  if (!fixture) return nullptr;
  Object* o = Object::Resolve(UnpackId(const_cast<b2Fixture*>(fixture)->GetUserData().pointer));
  return o ? static_cast<Collider2D*>(o) : nullptr;
}

class PhysicsWorld::Listener final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
  explicit Listener(PhysicsWorld& w) : w_(w) {}
  void BeginContact(b2Contact* c) override { w_.OnBegin(c); }
  void EndContact(b2Contact* c) override { w_.OnEnd(c); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.ShouldCollide(a, b); }
  void SayGoodbye(b2Joint* j) override { w_.OnJointGone(j); }
  void SayGoodbye(b2Fixture* f) override { w_.OnFixtureGone(f); }

private:
  PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene), listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(ToB2(Physics2D::gravity()))) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // What is left belongs to objects that moved to another scene (DontDestroyOnLoad): they go on
  // in that scene's world. Anything still here after that must not touch these bodies.
  RehomeStrays();
  for (Joint2D* j : std::vector(joints_)) j->WorldGone();
  for (Collider2D* c : std::vector(colliders_)) c->WorldGone();
  for (Rigidbody2D* rb : std::vector(bodies_)) rb->WorldGone();
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
  world_.reset();
}

void PhysicsWorld::Add(Collider2D* c) {
  colliders_.push_back(c);
  overlapLooksStale_ = true;
  // Only added at the end and erased in place: these numbers keep the list's order.
  c->overlapOrder_ = ++collidersAdded_;
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
  std::erase(bodies_, rb);
  slotsStale_ = true;
}
void PhysicsWorld::Remove(Collider2D* c) {
  std::erase(colliders_, c);
  overlapLooksStale_ = true;
}
void PhysicsWorld::Remove(Joint2D* j) { std::erase(joints_, j); }

PhysicsWorld::Pairs::iterator PhysicsWorld::Find(Pairs& pairs, PairKey key) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, const PairKey& k) { return p.key < k; });
  return it != pairs.end() && it->key == key ? it : pairs.end();
}

const PhysicsWorld::Pair* PhysicsWorld::Find(const Pairs& pairs, PairKey key) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, const PairKey& k) { return p.key < k; });
  return it != pairs.end() && it->key == key ? &*it : nullptr;
}

PhysicsWorld::PairKey PhysicsWorld::Key(ObjectId a, ObjectId b) {
  std::uint64_t x = physics_detail::PackId(a), y = physics_detail::PackId(b);
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
  const Collider2D* a = physics_detail::ColliderOf(fa);
  const Collider2D* b = physics_detail::ColliderOf(fb);
  if (!a || !b || !a->filterOn_ || !b->filterOn_) return false;
  return (a->mask_ & b->category_) != 0 && (b->mask_ & a->category_) != 0;
}

PhysicsWorld::Pair* PhysicsWorld::FindBegun(PairKey key) {
  for (Pair& p : begun_)
    if (p.key == key) return &p;
  return nullptr;
}

void PhysicsWorld::SettlePairs() {
  if (begun_.empty() && !pairsEnded_) return;
  auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  std::sort(begun_.begin(), begun_.end(), byKey);
  merged_.clear();
  merged_.reserve(pairs_.size() + begun_.size());
  auto next = begun_.begin();
  for (const Pair& p : pairs_) {
    if (p.fixtures == 0) continue;  // ended
    for (; next != begun_.end() && next->key < p.key; ++next) merged_.push_back(*next);
    merged_.push_back(p);
  }
  merged_.insert(merged_.end(), next, begun_.end());
  pairs_.swap(merged_);
  begun_.clear();
  pairsEnded_ = false;
}

void PhysicsWorld::OnBegin(b2Contact* contact) {
  Collider2D* a = physics_detail::ColliderOf(contact->GetFixtureA());
  Collider2D* b = physics_detail::ColliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  auto key = Key(a->id(), b->id());
  auto at = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const PairKey& k) { return p.key < k; });
  Pair* found = at != pairs_.end() && at->key == key ? &*at : nullptr;
  if (found && found->fixtures == 0) {
    // It ended earlier in this step and still holds its place: it begins afresh there.
    *found = Pair{};
    found->key = key;
    staysQuiet_ = false;
  }
  if (!found && stepping_) found = FindBegun(key);
  if (!found) {
    Pair fresh;
    fresh.key = key;
    staysQuiet_ = false;
    if (stepping_) {
      // New pairs wait beside the list until the step is done, then join it in one merge: an
      // insert into the sorted list moves half of it, and a pile that lands begins dozens a step.
      if (begun_.size() >= kBegunAtMost) SettlePairs();
      begun_.push_back(fresh);
      found = &begun_.back();
    } else {
      found = &*pairs_.insert(at, fresh);
    }
  }
  Pair& p = *found;
  if (p.fixtures++ > 0) {
    p.contact = nullptr;  // more than one now: which touches first is looked up when asked
    return;
  }
  p.a = a->id();
  p.b = b->id();
  p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  p.enteredAt = steps_;
  p.contact = contact;
  QueueEvent(EventKind::Enter, p.trigger, a->id(), b->id(), contact);
}

void PhysicsWorld::OnEnd(b2Contact* contact) {
  Collider2D* a = physics_detail::ColliderOf(contact->GetFixtureA());
  Collider2D* b = physics_detail::ColliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  const PairKey key = Key(a->id(), b->id());
  auto it = Find(pairs_, key);
  Pair* p = it != pairs_.end() && it->fixtures > 0 ? &*it : nullptr;
  bool begun = false;
  if (!p && stepping_) {
    p = FindBegun(key);
    begun = p != nullptr;
  }
  if (!p) return;
  if (--p->fixtures > 0) {
    p->contact = nullptr;
    return;
  }
  const Pair ended = *p;
  if (begun) {
    *p = begun_.back();
    begun_.pop_back();
  } else if (stepping_) {
    pairsEnded_ = true;  // it leaves the list when the step is done
  } else {
    pairs_.erase(it);
  }
  QueueEvent(EventKind::Exit, ended.trigger, ended.a, ended.b, nullptr);
}

void PhysicsWorld::OnJointGone(b2Joint* joint) {
  Object* o = Object::Resolve(physics_detail::UnpackId(joint->GetUserData().pointer));
  if (o) static_cast<Joint2D*>(o)->Forget();
}

void PhysicsWorld::OnFixtureGone(b2Fixture* fixture) {
  // Bodies are destroyed only after their colliders let go; a fixture still listed is a collider
  // whose body went another way (world teardown): forget it.
  if (Collider2D* c = physics_detail::ColliderOf(fixture)) {
    std::erase(c->fixtures_, fixture);
    c->fixturesStamp_ = ++Collider2D::fixturesMade_;
  }
}

void PhysicsWorld::QueueEvent(EventKind kind, bool trigger, ObjectId a, ObjectId b, b2Contact* contact) {
  Event e{.kind = kind, .trigger = trigger, .a = a, .b = b};
  if (contact && !trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // Box2D's normal points from fixture A to B; ours from collider a to b.
    bool flip = physics_detail::ColliderOf(contact->GetFixtureA())->id() != a;
    Vec2 normal = FromB2(wm.normal) * (flip ? -1.0f : 1.0f);
    for (int i = 0; i < n; ++i) e.points[i] = {FromB2(wm.points[i]), normal, wm.separations[i]};
    e.pointCount = n;
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    b2Vec2 at = n > 0 ? wm.points[0] : ba->GetWorldCenter();
    Vec2 rel = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
    e.relativeVelocity = flip ? -rel : rel;
  }
  events_.push_back(e);
}

void PhysicsWorld::CurrentPoints(const Collider2D& a, const Collider2D& b, Event& e) const {
  b2Body* ba = a.body();
  b2Body* bb = b.body();
  if (!ba) return;
  // Both bodies list the contacts they share in the same order (Box2D puts a new one first on
  // both), so walk the one that is not static: a ground touches far more bodies than a body grounds.
  b2Body* walk = bb && ba->GetType() == b2_staticBody ? bb : ba;
  // Fixtures carry their collider's id; a and b are live, so equal ids mean these colliders.
  const uintptr_t ida = physics_detail::PackId(a.id()), idb = physics_detail::PackId(b.id());
  for (b2ContactEdge* ce = walk->GetContactList(); ce; ce = ce->next) {
    b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    uintptr_t fa = c->GetFixtureA()->GetUserData().pointer, fb = c->GetFixtureB()->GetUserData().pointer;
    if (!((fa == ida && fb == idb) || (fa == idb && fb == ida))) continue;
    PointsOf(c, a, b, e);
    return;
  }
}

void PhysicsWorld::PointsOf(b2Contact* c, const Collider2D& a, const Collider2D& b, Event& e) {
  b2Body* ba = a.body();
  b2Body* bb = b.body();
  if (!ba) return;
  const bool aIsA = c->GetFixtureA()->GetUserData().pointer == physics_detail::PackId(a.id());
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  Vec2 normal = FromB2(wm.normal) * (aIsA ? 1.0f : -1.0f);
  for (int i = 0; i < c->GetManifold()->pointCount; ++i)
    e.points[e.pointCount++] = {FromB2(wm.points[i]), normal, wm.separations[i]};
  if (bb && e.pointCount > 0) {
    b2Vec2 at = ToB2(e.points[0].point);
    e.relativeVelocity = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
  }
}

void PhysicsWorld::RehomeStrays() {
  auto stray = [this](Component* c) { return c->gameObject().scene() != scene_; };
  std::vector<Rigidbody2D*> rbs;
  for (Rigidbody2D* rb : bodies_)
    if (stray(rb)) rbs.push_back(rb);
  std::vector<Collider2D*> cols;
  for (Collider2D* c : colliders_)
    if (stray(c)) cols.push_back(c);
  std::vector<Joint2D*> js;
  for (Joint2D* j : joints_)
    if (stray(j)) js.push_back(j);
  if (rbs.empty() && cols.empty() && js.empty()) return;
  for (Joint2D* j : js) j->Detach();
  for (Collider2D* c : cols) c->Detach();
  for (Rigidbody2D* rb : rbs) {
    rb->DestroyBody();
    rb->EnsureBody();
  }
  for (Collider2D* c : cols) c->Attach();
  for (Joint2D* j : js) j->Attach();
}

void PhysicsWorld::SortBodies() {
  if (bodiesSorted_ && sortedAtReparent_ == Transform::reparentCount()) return;
  bodiesSorted_ = true;
  sortedAtReparent_ = Transform::reparentCount();
  std::vector<std::pair<int, Rigidbody2D*>> byDepth;
  byDepth.reserve(bodies_.size());
  for (Rigidbody2D* rb : bodies_) {
    int depth = 0;
    for (const GameObject* o = rb->gameObject().parent(); o; o = o->parent()) ++depth;
    byDepth.emplace_back(depth, rb);
  }
  std::stable_sort(byDepth.begin(), byDepth.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (std::size_t i = 0; i < byDepth.size(); ++i) bodies_[i] = byDepth[i].second;
  bodiesFlat_ = byDepth.empty() || byDepth.back().first == 0;
  slotsStale_ = true;
}

PhysicsWorld::SyncCounts PhysicsWorld::CountsNow() {
  return {Transform::latestStamp(), SceneManager::componentChanges(), Transform::reparentCount(),
          GameObject::layerChanges(), GameObject::sceneMoves(), Physics2D::settingsGeneration()};
}

void PhysicsWorld::Sync() {
  if (!syncNeeded_ && CountsNow() == syncedCounts_) {
    bool jointWaits = false;
    for (Joint2D* j : joints_) jointWaits = jointWaits || (j->needsAttach_ && j->isActiveAndEnabled());
    if (!jointWaits) return;
  }
  // What asks for a sync during this one waits for the next.
  const bool needed = syncNeeded_;
  syncNeeded_ = false;
  // Strays come only from objects moving between scenes.
  if (rehomedAtMoves_ != GameObject::sceneMoves()) {
    RehomeStrays();
    rehomedAtMoves_ = GameObject::sceneMoves();
  }
  SortBodies();
  for (Rigidbody2D* rb : std::vector(bodies_)) rb->SyncFromTransform();
  // A collider that re-attaches leaves the list and joins it again at the end: the walk goes over
  // a copy, kept for its capacity (every query syncs).
  std::vector<Collider2D*> nested;
  std::vector<Collider2D*>& walk = syncing_ ? nested : syncScratch_;
  syncing_ = true;
  walk.assign(colliders_.begin(), colliders_.end());
  bool flat = bodiesFlat_;
  for (Collider2D* c : walk) {
    c->SyncFromTransform();
    flat = flat && c->builtFlat_ && c->Flat();
  }
  if (&walk == &syncScratch_) syncing_ = false;
  // Every change of a body's mass asks for a sync.
  if (needed || syncNeeded_)
    for (Rigidbody2D* rb : bodies_)
      if (rb->massDirty_) rb->UpdateMass();
  for (Joint2D* j : std::vector(joints_))
    if (j->needsAttach_ && j->isActiveAndEnabled()) j->Attach();
  syncedCounts_ = CountsNow();
  flat_ = flat;
}

void PhysicsWorld::Step(float dt) {
  Sync();
  lastStep_ = dt;
  ++steps_;
  // Whether each body was awake as the step began, for the write-back after it. As the last step
  // left it will do: code that wakes a body between steps restarts its sleep timer, so it cannot
  // fall asleep in a step shorter than the time it takes (and one that code put to sleep just gets
  // a write-back that finds nothing to write). New slots have no last step to go by.
  bool readAwake = dt >= b2_timeToSleep;
  if (slotsStale_) {
    slotsStale_ = false;
    slots_.clear();
    allPlain_ = true;
    for (Rigidbody2D* rb : bodies_) {
      slots_.push_back({rb, rb->body_, rb->constraints_ == kConstraintsNone, !rb->gameObject().parent(), true});
      allPlain_ = allPlain_ && slots_.back().plain;
    }
    readAwake = true;
  }
  // Without constraints or a pose to reach, a body has nothing to do before the step; and one that
  // sleeps through it, at the top of the scene, nothing after it.
  const bool moves = movesQueued_;
  movesQueued_ = false;
  if (moves || !allPlain_ || readAwake)
    for (BodySlot& s : slots_) {
      if (moves || !s.plain) {
        s.rb->BeforeStep(dt);
        // A disabled body keeps its pose to reach for when it is back.
        if (s.rb->hasMoveTarget_ || s.rb->hasRotateTarget_) movesQueued_ = true;
        s.awake = s.body->IsAwake();  // a pose to reach wakes it
      } else if (readAwake) {
        s.awake = s.body->IsAwake();
      }
    }
  world_->SetGravity(ToB2(Physics2D::gravity()));
  stepping_ = true;
  world_->Step(dt, 8, 3);
  stepping_ = false;
  SettlePairs();
  const std::uint64_t beforeWriteBack = Transform::latestStamp();
  for (BodySlot& s : slots_) {
    if (moves || !s.plain || !s.top || s.awake || s.body->IsAwake()) s.rb->AfterStep();
    s.awake = s.body->IsAwake();
  }
  // Where every body and collider sits at the top on its own object, the write-back moves only
  // objects whose bodies it just followed: the next sync would find them as they are.
  if (flat_ && beforeWriteBack == syncedCounts_.stamp) syncedCounts_.stamp = Transform::latestStamp();
  OverlapPass();
  QueueStays();
  CheckJointBreaks();
}

namespace {
// Our own bodies and colliders (all final) have no contact hooks: calling them would do nothing.
bool WithoutContactHooks(const Component& c) {
  const std::type_info& t = typeid(c);
  return t == typeid(Rigidbody2D) || t == typeid(BoxCollider2D) || t == typeid(CircleCollider2D) ||
         t == typeid(PolygonCollider2D) || t == typeid(ChainCollider2D) || t == typeid(EdgeCollider2D);
}

bool AnyContactHooks(const GameObject& o) {
  for (auto& c : o.components())
    if (!WithoutContactHooks(*c)) return true;
  return false;
}

Collider2D* Live(ObjectId id) { return static_cast<Collider2D*>(Object::Resolve(id)); }
}  // namespace

bool PhysicsWorld::Heard(Collider2D& c) {
  // Looked at for every touching pair on every step: kept until a component comes or goes, or an
  // object changes parents (which can change the body a collider belongs to).
  std::uint64_t changes = SceneManager::componentChanges(), reparents = Transform::reparentCount();
  if (c.heardAtChanges_ == changes && c.heardAtReparents_ == reparents) return c.heard_;
  bool heard = AnyContactHooks(c.gameObject());
  if (!heard) {
    Rigidbody2D* rb = c.attachedRigidbody();
    heard = rb && &rb->gameObject() != &c.gameObject() && AnyContactHooks(rb->gameObject());
  }
  c.heardAtChanges_ = changes;
  c.heardAtReparents_ = reparents;
  c.heard_ = heard;
  return heard;
}

void PhysicsWorld::QueueStays() {
  // A stay nobody would hear is not queued: a settled pile touches on every step, and working out
  // the points of each contact cost more than the step itself.
  // Whether a pair is heard is kept, like a collider's, until a component comes or goes (a
  // collider's end among them) or an object changes parents: most pairs are heard by nobody.
  const std::uint64_t changes = SceneManager::componentChanges(), reparents = Transform::reparentCount();
  if (staysQuiet_ && quietAtChanges_ == changes && quietAtReparents_ == reparents) return;
  bool quiet = true;
  for (Pair& p : pairs_) {
    if (p.enteredAt == steps_) {
      quiet = false;  // not looked at yet
      continue;
    }
    if (p.heardAtChanges != changes || p.heardAtReparents != reparents) {
      Collider2D* a = Live(p.a);
      Collider2D* b = Live(p.b);
      p.heard = a && b && (Heard(*a) || Heard(*b));
      p.heardAtChanges = changes;
      p.heardAtReparents = reparents;
    }
    if (!p.heard) continue;
    quiet = false;
    Collider2D* a = Live(p.a);
    Collider2D* b = Live(p.b);
    if (!a || !b) continue;
    Event e{.kind = EventKind::Stay, .trigger = p.trigger, .a = p.a, .b = p.b};
    if (!p.trigger) {
      if (p.contact) PointsOf(p.contact, *a, *b, e);
      else CurrentPoints(*a, *b, e);
    }
    events_.push_back(e);
  }
  staysQuiet_ = quiet;
  quietAtChanges_ = changes;
  quietAtReparents_ = reparents;
}

namespace {
bool NonDynamic(const b2Body* b) { return b->GetType() != b2_dynamicBody; }
}  // namespace

namespace {
bool Participates(const b2Body* body) { return body && body->IsEnabled() && NonDynamic(body); }

// What the pass saw of a collider: all that decides which pairs it makes (a dynamic one makes none).
Collider2D::OverlapSeen SeenNow(const b2Body* body, std::uint64_t fixtures, bool filterOn, unsigned category,
                                unsigned mask, bool trigger) {
  Collider2D::OverlapSeen seen;
  if (!body) return seen;
  seen.type = body->GetType();
  if (seen.type == b2_dynamicBody) return seen;
  const b2Transform& xf = body->GetTransform();
  seen.body = body;
  seen.pose = {std::bit_cast<std::uint32_t>(xf.p.x), std::bit_cast<std::uint32_t>(xf.p.y),
               std::bit_cast<std::uint32_t>(xf.q.s), std::bit_cast<std::uint32_t>(xf.q.c)};
  seen.fixtures = fixtures;
  seen.category = category;
  seen.mask = mask;
  seen.enabled = body->IsEnabled();
  seen.filterOn = filterOn;
  seen.trigger = trigger;
  return seen;
}

bool AabbsTouch(const b2AABB& a, const b2AABB& b) {
  // Wider than the overlap test's tolerance: shapes it calls overlapping always pass.
  constexpr float kMargin = 0.005f;
  return a.lowerBound.x <= b.upperBound.x + kMargin && b.lowerBound.x <= a.upperBound.x + kMargin &&
         a.lowerBound.y <= b.upperBound.y + kMargin && b.lowerBound.y <= a.upperBound.y + kMargin;
}
}  // namespace

bool PhysicsWorld::Queries(const Collider2D& c) const {
  b2Body* body = c.body();
  if (!body || !c.filterOn_ || !body->IsEnabled() || !NonDynamic(body)) return false;
  return body->GetType() == b2_kinematicBody || c.isTrigger_;
}

bool PhysicsWorld::Finds(const Collider2D& self, const Collider2D& other) const {
  // What a tree query from each of self's pieces would find of other, as a full pass does it.
  if (!Queries(self) || &self == &other) return false;
  b2Body* body = self.body();
  b2Body* otherBody = other.body();
  if (!otherBody || otherBody == body || !NonDynamic(otherBody) || !otherBody->IsEnabled()) return false;
  if (self.fixtures_.empty() || other.fixtures_.empty() || !ShouldCollide(self.fixtures_[0], other.fixtures_[0]))
    return false;
  for (b2Fixture* f : self.fixtures_)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      const b2AABB& box = f->GetAABB(child);
      for (b2Fixture* g : other.fixtures_)
        for (int k = 0; k < g->GetShape()->GetChildCount(); ++k)
          if (AabbsTouch(box, g->GetAABB(k)) &&
              b2TestOverlap(f->GetShape(), child, g->GetShape(), k, body->GetTransform(), otherBody->GetTransform()))
            return true;
    }
  return false;
}

void PhysicsWorld::OverlapPass() {
  // Box2D makes no contact unless one side is dynamic; kinematic and static pairs come from here:
  // kinematic colliders and static triggers look for what they overlap. Whether two colliders
  // overlap follows from their poses, pieces and filters alone, so a pair of two that look as they
  // did at the last pass stands as it was; only colliders that changed look again, for every
  // partner a full pass could pair them with (either side searching).
  // Most colliders sit on dynamic bodies for good: while the list of the others stands, only they
  // are looked at (one left out was dynamic at the last pass and is now, so it is left alone below
  // too; what the pass notes of a dynamic one decides nothing).
  const bool full = overlapLooksStale_ || overlapLooksFixtures_ != Collider2D::fixturesMade_ ||
                    overlapLooksTypes_ != Rigidbody2D::typesSet_;
  if (full) {
    overlapLooks_.clear();
    overlapLooksStale_ = false;
    overlapLooksFixtures_ = Collider2D::fixturesMade_;
    overlapLooksTypes_ = Rigidbody2D::typesSet_;
  }
  for (Collider2D* c : full ? colliders_ : overlapLooks_) {
    b2Body* body = c->body();
    // A dynamic collider, then and now, is in no pair of ours.
    if (body && body->GetType() == b2_dynamicBody && c->overlapSeen_.type == b2_dynamicBody) continue;
    Collider2D::OverlapSeen seen = SeenNow(body, c->fixturesStamp_, c->filterOn_, c->category_, c->mask_, c->isTrigger_);
    const bool changed = !(seen == c->overlapSeen_);
    if (changed) c->overlapSeen_ = seen;
    c->overlapChanged_ = changed;
    // Seen dynamic now, it is left alone from the next pass on, while the list stands.
    if (full && seen.type != b2_dynamicBody) overlapLooks_.push_back(c);
  }
  // One that left the list since destroyed its fixtures, so its last view no longer matches.
  auto unchanged = [](const Collider2D* c) {
    return c && !c->overlapChanged_ && c->overlapSeen_.fixtures == c->fixturesStamp_;
  };
  Pairs& found = found_;
  found.clear();
  for (const Pair& p : overlaps_)
    if (unchanged(Live(p.a)) && unchanged(Live(p.b))) found.push_back(p);
  std::vector<Collider2D*>& near = nearScratch_;
  for (Collider2D* x : overlapLooks_) {
    b2Body* body = x->body();
    if (!x->overlapChanged_ || !x->filterOn_ || !Participates(body)) continue;
    near.clear();
    ++nearMark_;
    struct Query : b2QueryCallback {
      Collider2D* self;
      std::vector<Collider2D*>* near;
      std::uint64_t mark;
      bool ReportFixture(b2Fixture* g) override {
        Collider2D* other = physics_detail::ColliderOf(g);
        if (!other || other == self || g->GetBody() == self->body() || !NonDynamic(g->GetBody())) return true;
        if (other->nearMark_ != mark) {
          other->nearMark_ = mark;
          near->push_back(other);
        }
        return true;
      }
    } q;
    q.self = x;
    q.near = &near;
    q.mark = nearMark_;
    for (b2Fixture* f : x->fixtures_)
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) world_->QueryAABB(&q, f->GetAABB(child));
    for (Collider2D* y : near) {
      // The first collider in the list to find the pair names its sides, as in a full pass.
      Collider2D* first = x;
      Collider2D* second = y;
      if (y->overlapOrder_ < x->overlapOrder_) std::swap(first, second);
      Collider2D* self = Finds(*first, *second) ? first : Finds(*second, *first) ? second : nullptr;
      if (!self) continue;
      Collider2D* other = self == first ? second : first;
      Pair p;
      p.key = Key(self->id(), other->id());
      p.a = self->id();
      p.b = other->id();
      p.trigger = self->fixtures_[0]->IsSensor() || other->fixtures_[0]->IsSensor();
      found.push_back(p);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  found.erase(std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
              found.end());
  for (const Pair& p : overlaps_)
    if (!Find(std::as_const(found), p.key))
      events_.push_back({.kind = EventKind::Exit, .trigger = p.trigger, .a = p.a, .b = p.b});
  for (Pair& p : found) {
    if (const Pair* before = Find(std::as_const(overlaps_), p.key)) {
      p = *before;  // keep the pair's original sides
      Collider2D* a = Live(p.a);
      Collider2D* b = Live(p.b);
      if (a && b && (Heard(*a) || Heard(*b)))
        events_.push_back({.kind = EventKind::Stay, .trigger = p.trigger, .a = p.a, .b = p.b});
    } else {
      events_.push_back({.kind = EventKind::Enter, .trigger = p.trigger, .a = p.a, .b = p.b});
    }
  }
  overlaps_.swap(found);
}

void PhysicsWorld::CheckJointBreaks() {
  for (Joint2D* j : std::vector(joints_)) {
    if (!j->joint_) continue;
    if (j->breakForce_ == kInfinity && j->breakTorque_ == kInfinity) continue;
    if (j->reactionForce().Length() > j->breakForce_ || std::fabs(j->reactionTorque()) > j->breakTorque_) {
      j->Detach();
      broken_.emplace_back(j);
    }
  }
}

bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const {
  auto key = Key(a.id(), b.id());
  return Find(pairs_, key) || Find(overlaps_, key);
}

bool PhysicsWorld::TouchingLayers(const Collider2D& a, unsigned mask) const {
  auto check = [&](const Pairs& m) {
    for (const Pair& p : m) {
      ObjectId other;
      if (p.a == a.id()) other = p.b;
      else if (p.b == a.id()) other = p.a;
      else continue;
      if (auto* c = static_cast<Collider2D*>(Object::Resolve(other)); c && (Layers::Mask(c->gameObject().layer()) & mask))
        return true;
    }
    return false;
  };
  return check(pairs_) || check(overlaps_);
}

void PhysicsWorld::Dispatch() {
  if (dispatching_) return;
  dispatching_ = true;
  // Events a handler causes (a destroyed fixture's exit, say) wait for the next step's dispatch.
  delivering_.swap(events_);
  for (const Event& e : delivering_) {
    DeliverSide(e, true, scratch_);
    DeliverSide(e, false, scratch_);
  }
  delivering_.clear();
  std::vector<Handle<Joint2D>> broken = std::move(broken_);
  broken_.clear();
  for (auto& h : broken) {
    if (Joint2D* j = h.get()) {
      j->gameObject().SendMessage("OnJointBreak2D", h);
      if ((j = h.get())) Destroy(j);
    }
  }
  dispatching_ = false;
}

namespace {
// On its way out: its own destruction or its object's (or an ancestor's) has begun.
bool Going(const Collider2D& c) {
  if (c.destroying()) return true;
  for (const GameObject* o = &c.gameObject(); o; o = o->parent())
    if (o->destroying()) return true;
  return false;
}
}  // namespace

void PhysicsWorld::DeliverPartings() {
  auto going = [](ObjectId id) {
    auto* c = static_cast<Collider2D*>(Object::Resolve(id));
    return c && Going(*c);
  };
  std::vector<Event> partings;
  // Box2D's ends were queued as it destroyed the fixtures; our own pass would find the pair gone
  // only at the next step, when the gone side can no longer be named.
  std::erase_if(events_, [&](const Event& e) {
    if (e.kind != EventKind::Exit || !(going(e.a) || going(e.b))) return false;
    partings.push_back(e);
    return true;
  });
  std::erase_if(overlaps_, [&](const Pair& p) {
    if (!(going(p.a) || going(p.b))) return false;
    partings.push_back({.kind = EventKind::Exit, .trigger = p.trigger, .a = p.a, .b = p.b});
    return true;
  });
  if (partings.empty() || scene_->closing()) return;
  DeliveryScratch scratch;
  for (const Event& e : partings) {
    if (!going(e.a)) DeliverSide(e, true, scratch);
    if (!going(e.b)) DeliverSide(e, false, scratch);
  }
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA, DeliveryScratch& scratch) {
  ObjectId selfId = sideA ? e.a : e.b, otherId = sideA ? e.b : e.a;
  auto resolve = [](ObjectId id) { return static_cast<Collider2D*>(Object::Resolve(id)); };
  Collider2D* self = resolve(selfId);
  Collider2D* other = resolve(otherId);
  if (!self || !other) return;
  std::vector<Handle<Component>>& targets = scratch.targets;
  targets.clear();
  auto add = [&targets](const GameObject& o) {
    for (auto& c : o.components())
      if (!WithoutContactHooks(*c)) targets.emplace_back(c.get());
  };
  add(self->gameObject());
  if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &self->gameObject())
    add(rb->gameObject());
  if (targets.empty()) return;

  Collision2D& col = scratch.collision;
  col.contacts.clear();
  col.relativeVelocity = {};
  if (!e.trigger) {
    col.contacts.assign(e.points.begin(), e.points.begin() + e.pointCount);
    float sign = sideA ? -1.0f : 1.0f;  // the normal points into this side
    for (auto& p : col.contacts) p.normal = p.normal * sign;
    col.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
  }
  bool called = false;  // since the last look: a handler may have destroyed either side
  for (auto& h : targets) {
    Component* target = h.get();
    if (called) {
      self = resolve(selfId);
      other = resolve(otherId);
      called = false;
    }
    if (!target || !self || !other || !target->isActiveAndEnabled()) continue;
    called = true;
    if (e.trigger) {
      switch (e.kind) {
        case EventKind::Enter: target->OnTriggerEnter2D(*other); break;
        case EventKind::Stay: target->OnTriggerStay2D(*other); break;
        case EventKind::Exit: target->OnTriggerExit2D(*other); break;
      }
      continue;
    }
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = self->attachedRigidbody();
    col.gameObject = &other->gameObject();
    col.transform = &other->transform();
    switch (e.kind) {
      case EventKind::Enter: target->OnCollisionEnter2D(col); break;
      case EventKind::Stay: target->OnCollisionStay2D(col); break;
      case EventKind::Exit: target->OnCollisionExit2D(col); break;
    }
  }
}

// Queries -----------------------------------------------------------------------------------------

namespace {
bool InMask(const Collider2D* c, unsigned mask) {
  return c && c->live() && (Layers::Mask(c->gameObject().layer()) & mask) != 0;
}
void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}
}  // namespace

void PhysicsWorld::QueryPoint(Vec2 p, unsigned mask, std::vector<Collider2D*>& out) {
  struct Q : b2QueryCallback {
    b2Vec2 p;
    unsigned mask;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = physics_detail::ColliderOf(f);
      if (InMask(c, mask) && f->TestPoint(p)) AddUnique(*out, c);
      return true;
    }
  } q;
  q.p = ToB2(p);
  q.mask = mask;
  q.out = &out;
  b2AABB box;
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&q, box);
}

void PhysicsWorld::QueryCircle(Vec2 center, float radius, unsigned mask, std::vector<Collider2D*>& out) {
  struct Q : b2QueryCallback {
    b2CircleShape circle;
    b2Transform xf;
    unsigned mask;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = physics_detail::ColliderOf(f);
      if (!InMask(c, mask)) return true;
      for (int k = 0; k < f->GetShape()->GetChildCount(); ++k)
        if (b2TestOverlap(&circle, 0, f->GetShape(), k, xf, f->GetBody()->GetTransform())) {
          AddUnique(*out, c);
          break;
        }
      return true;
    }
  } q;
  q.circle.m_radius = std::max(radius, 0.0f);
  q.xf.Set(ToB2(center), 0);
  q.mask = mask;
  q.out = &out;
  b2AABB box;
  box.lowerBound = ToB2(center - Vec2{radius, radius});
  box.upperBound = ToB2(center + Vec2{radius, radius});
  world_->QueryAABB(&q, box);
}

void PhysicsWorld::QueryRay(Vec2 origin, Vec2 dir, float distance, unsigned mask, bool all,
                            std::vector<RaycastHit2D>& out) {
  struct Q : b2RayCastCallback {
    unsigned mask;
    bool all;
    float length;
    std::vector<RaycastHit2D> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = physics_detail::ColliderOf(f);
      if (!InMask(c, mask)) return -1;
      for (auto& h : hits)
        if (h.collider == c) {
          if (fraction < h.fraction) h = {c, FromB2(point), FromB2(normal), fraction * length, fraction};
          return all ? 1.0f : fraction;
        }
      if (!all) hits.clear();
      hits.push_back({c, FromB2(point), FromB2(normal), fraction * length, fraction});
      return all ? 1.0f : fraction;
    }
  } q;
  // An endless ray is long enough to cross any level.
  q.length = std::isfinite(distance) ? distance : 1.0e5f;
  q.mask = mask;
  q.all = all;
  Vec2 d = dir.Normalized();
  if (q.length <= 0) return;
  world_->RayCast(&q, ToB2(origin), ToB2(origin + d * q.length));
  std::sort(q.hits.begin(), q.hits.end(), [](auto& x, auto& y) { return x.fraction < y.fraction; });
  out.insert(out.end(), q.hits.begin(), q.hits.end());
}

}  // namespace engine
