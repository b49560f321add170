#pragma once
#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/object/handle.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

namespace physics_detail {
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline uintptr_t PackId(ObjectId id) { return (static_cast<uintptr_t>(id.index) << 32) | id.generation; }
inline ObjectId UnpackId(uintptr_t v) {
  return {static_cast<std::uint32_t>(v >> 32), static_cast<std::uint32_t>(v & 0xffffffffu)};
}
/// The live collider a fixture belongs to, or nullptr.
Collider2D* ColliderOf(const b2Fixture* fixture);
}  // namespace physics_detail

/// The scene's b2World and the bookkeeping around it: which components have bodies, fixtures and
/// joints, the contacts queued during a step, and our own overlap pass. Nothing here changes the
/// world from inside a Box2D callback: the listener only appends to buffers.
class PhysicsWorld final : public SceneExtension {
public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Scene& scene() const { return *scene_; }
  b2World& world() { return *world_; }
  b2Body* ground() const { return ground_; }
  /// Length of the last step (for joint reactions).
  float lastStep() const { return lastStep_; }

  /// Follows transform writes, re-parenting, layer and matrix changes; re-creates what was orphaned.
  /// Runs before each step and before queries.
  void Sync();
  /// Something Sync must look at changed that no count shows: a body's mass, a collider to re-attach.
  void SyncNeeded() { syncNeeded_ = true; }
  /// Sync, Box2D step, axis freezes, transform write-back, our overlap pass, stays, joint breaks.
  void Step(float dt);
  /// Delivers the queued events to live, enabled components; handlers may change anything.
  void Dispatch();
  /// Tells the colliders that stay of their partings from colliders on their way out (destroyed,
  /// or on an object being destroyed), now, while both can still be named: by the next dispatch
  /// the gone side no longer resolves. Not during a step. Nothing is said while the scene closes.
  void DeliverPartings();
  /// Moves components whose objects left this scene (DontDestroyOnLoad) into their new scene's world.
  void RehomeStrays();

  void QueryPoint(Vec2 p, unsigned mask, std::vector<Collider2D*>& out);
  void QueryCircle(Vec2 c, float r, unsigned mask, std::vector<Collider2D*>& out);
  void QueryRay(Vec2 origin, Vec2 dir, float distance, unsigned mask, bool all, std::vector<RaycastHit2D>& out);

  /// Whether two colliders touch now (solid, trigger or our own pass).
  bool Touching(const Collider2D& a, const Collider2D& b) const;
  bool TouchingLayers(const Collider2D& a, unsigned mask) const;

  // Registry, kept by the components.
  void Add(Rigidbody2D* rb) {
    bodies_.push_back(rb);
    bodiesSorted_ = false;
    slotsStale_ = true;
  }
  /// A body's constraints changed, or it was given a pose to reach: the step looks at it again.
  void BodyChanged() { slotsStale_ = true; }
  void MoveQueued() { movesQueued_ = true; }
  void Add(Collider2D* c);
  void Add(Joint2D* j) { joints_.push_back(j); }
  void Remove(Rigidbody2D* rb);
  void Remove(Collider2D* c);
  void Remove(Joint2D* j);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  const std::vector<Joint2D*>& joints() const { return joints_; }

  // Box2D callbacks (through the listeners); they only record.
  void OnBegin(b2Contact* contact);
  void OnEnd(b2Contact* contact);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
  void OnJointGone(b2Joint* joint);
  void OnFixtureGone(b2Fixture* fixture);

private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  enum class EventKind { Enter, Stay, Exit };
  struct Event {
    EventKind kind;
    bool trigger;
    ObjectId a, b;
    // Held inline: a stay is queued for every touching pair every step.
    std::array<ContactPoint2D, b2_maxManifoldPoints> points{};  // normals from a to b
    int pointCount = 0;
    Vec2 relativeVelocity{};  // b minus a
  };
  struct Pair {
    PairKey key{};
    ObjectId a, b;
    int fixtures = 0;  // touching fixture contacts (pieces and chain edges count each)
    bool trigger = false;
    std::uint64_t enteredAt = 0;  // the step it began in: no stay in that one
    // Whether a component would hear it, as of these counts of component and parent changes.
    std::uint64_t heardAtChanges = ~std::uint64_t{0}, heardAtReparents = 0;
    bool heard = false;
    b2Contact* contact = nullptr;  // the one touching contact while there is just one
  };
  /// Pairs sorted by key: stays go out in key order, and a step makes no allocation per pair.
  using Pairs = std::vector<Pair>;
  static Pairs::iterator Find(Pairs& pairs, PairKey key);
  static const Pair* Find(const Pairs& pairs, PairKey key);
  static PairKey Key(ObjectId a, ObjectId b);
  /// A pair begun in this step, not yet in the list.
  Pair* FindBegun(PairKey key);
  /// Brings the pairs begun in the step into the list and drops those that ended.
  void SettlePairs();
  void QueueEvent(EventKind kind, bool trigger, ObjectId a, ObjectId b, b2Contact* contact);
  void CurrentPoints(const Collider2D& a, const Collider2D& b, Event& e) const;
  static void PointsOf(b2Contact* contact, const Collider2D& a, const Collider2D& b, Event& e);
  /// Whether any component would hear a contact of the collider: the ones delivery would call.
  static bool Heard(Collider2D& c);
  void OverlapPass();
  /// Whether the collider searches for overlaps in the pass (kinematic, or a static trigger).
  bool Queries(const Collider2D& c) const;
  /// Whether a full pass would find other from self's search.
  bool Finds(const Collider2D& self, const Collider2D& other) const;
  void QueueStays();
  void CheckJointBreaks();
  /// Bodies above others come first, so that a body's write-back has moved the objects below
  /// before their own bodies look at them.
  void SortBodies();
  struct DeliveryScratch {
    std::vector<Handle<Component>> targets;
    Collision2D collision;
  };
  void DeliverSide(const Event& e, bool sideA, DeliveryScratch& scratch);

  Scene* scene_;
  class Listener;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  float lastStep_ = 0.02f;
  std::uint64_t steps_ = 0;
  std::vector<Rigidbody2D*> bodies_;  // parents first
  // The bodies in the same order, with what lets the step pass over one at rest without looking
  // at its component: no constraints, at the top of the scene, and whether it was awake.
  struct BodySlot {
    Rigidbody2D* rb;
    b2Body* body;
    bool plain, top, awake;
  };
  std::vector<BodySlot> slots_;
  bool slotsStale_ = true;
  bool allPlain_ = true;  // no slot has constraints
  bool movesQueued_ = false;
  bool bodiesSorted_ = true;
  std::uint64_t sortedAtReparent_ = 0;
  std::vector<Collider2D*> colliders_;
  // The colliders the overlap pass looks at, in the list's order: all but those whose bodies were
  // dynamic at the pass that made it. It stands while no collider comes or goes, no fixture is
  // made or destroyed (a collider changing bodies among them) and no body changes type.
  std::vector<Collider2D*> overlapLooks_;
  bool overlapLooksStale_ = true;
  std::uint64_t overlapLooksFixtures_ = 0, overlapLooksTypes_ = 0;
  std::vector<Collider2D*> syncScratch_;
  bool syncing_ = false;
  // What the last Sync saw: while none of these counts moved and nothing asked for one, another
  // would find everything as it left it (a resting world, or queries with nothing moved between).
  struct SyncCounts {
    std::uint64_t stamp = ~std::uint64_t{0}, components = 0, reparents = 0, layers = 0, sceneMoves = 0;
    unsigned settings = 0;
    bool operator==(const SyncCounts&) const = default;
  };
  static SyncCounts CountsNow();
  SyncCounts syncedCounts_;
  bool syncNeeded_ = true;
  bool flat_ = false;        // at the last sync: every body and collider at the top, on its own object
  bool bodiesFlat_ = false;  // at the last sort: every body at the top
  std::uint64_t rehomedAtMoves_ = ~std::uint64_t{0};
  std::vector<Joint2D*> joints_;
  Pairs pairs_;     // Box2D's contacts
  // While Box2D steps: the pairs begun (unsorted, few), and whether ended ones, left in the list
  // with no touching fixture, wait to leave it. Outside a step the list alone holds every pair.
  static constexpr std::size_t kBegunAtMost = 64;
  Pairs begun_;
  Pairs merged_;  // the merge's scratch
  bool stepping_ = false, pairsEnded_ = false;
  // The last stays pass found every pair heard by nobody, as of these counts of component and
  // parent changes, and no pair has begun since: until one does, another would queue nothing.
  bool staysQuiet_ = false;
  std::uint64_t quietAtChanges_ = 0, quietAtReparents_ = 0;
  Pairs overlaps_;  // our own pass
  Pairs found_;     // the overlap pass's scratch
  std::vector<Collider2D*> nearScratch_;
  std::uint64_t nearMark_ = 0;
  std::uint64_t collidersAdded_ = 0;
  std::vector<Event> events_;
  std::vector<Event> delivering_;  // the events being dispatched (kept for its capacity)
  // Dispatch's scratch (Dispatch does not nest; partings delivered meanwhile bring their own).
  DeliveryScratch scratch_;
  std::vector<Handle<Joint2D>> broken_;
  bool dispatching_ = false;
};

}  // namespace engine
