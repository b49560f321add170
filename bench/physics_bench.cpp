// The cost of one physics step through our layer (bodies and colliders as components: transform
// sync, freezes, the write-back, our overlap pass, contact queueing and dispatch) beside raw Box2D
// stepping the same world built straight on b2World. 500 mixed bodies (boxes, circles, polygons)
// fall onto a 200-vertex chain ground; each side is measured while the bodies fall, while they land
// and pile up, and once the pile has settled.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace {

using engine::Vec2;

constexpr int kBodies = 500;
constexpr int kGroundVertices = 200;

enum class Kind { Box, Circle, Polygon };

struct BodySpec {
  Kind kind;
  Vec2 at;
  float degrees;
  Vec2 size;                  // box
  float radius;               // circle
  std::vector<Vec2> points;   // polygon, counter-clockwise, convex, at most 8 vertices
};

// A valley of gentle hills, written right to left so its solid side faces up.
std::vector<Vec2> GroundPoints() {
  std::vector<Vec2> pts;
  for (int i = 0; i < kGroundVertices; ++i) {
    float x = 60.0f - 120.0f * static_cast<float>(i) / (kGroundVertices - 1);
    pts.push_back({x, 0.004f * x * x + 0.5f * std::sin(0.4f * x)});
  }
  return pts;
}

std::vector<BodySpec> Bodies() {
  std::vector<BodySpec> out;
  constexpr int kColumns = 25;
  for (int i = 0; i < kBodies; ++i) {
    int col = i % kColumns, row = i / kColumns;
    BodySpec b{};
    b.kind = static_cast<Kind>(i % 3);
    b.at = {-36.0f + 3.0f * static_cast<float>(col) + 0.3f * static_cast<float>(row % 3), 18.0f + 2.5f * static_cast<float>(row)};
    b.degrees = static_cast<float>((i * 37) % 360);
    float s = 0.6f + 0.1f * static_cast<float>(i % 7);
    b.size = {s, 0.5f + 0.1f * static_cast<float>(i % 5)};
    b.radius = 0.5f * s;
    if (b.kind == Kind::Polygon) {
      int n = 3 + i % 6;  // triangles to octagons
      for (int k = 0; k < n; ++k) {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
        b.points.push_back({0.5f * s * std::cos(a), 0.5f * s * std::sin(a)});
      }
    }
    out.push_back(std::move(b));
  }
  return out;
}

// Our layer --------------------------------------------------------------------------------------

class OurWorld {
public:
  OurWorld() {
    engine::Log::SetConsoleOutput(false);
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "dinochase-bench";
    config.installSystems = false;  // physics only: no drawing, audio or input
    engine_ = std::make_unique<engine::Engine>(config);
    physics_ = &engine_->AddSystem(std::make_unique<engine::PhysicsSystem>());

    // Each object is built as a scene's content is (fields first, then it wakes): set up awake, a
    // collider would make its fixture at the default size, then destroy and re-make it at the size
    // given, and the broad-phase tree those leave differs from the one the raw side builds in one go.
    // With different trees Box2D pairs the bodies in another order and the two piles go their own way.
    auto& scenes = engine::SceneManager::Get();
    scenes.BeginConstruction();
    engine::GameObject* groundObject = engine::GameObject::Create("Ground");
    groundObject->AddComponent<engine::ChainCollider2D>()->SetPoints(GroundPoints());
    scenes.EndConstruction();
    scenes.WakeTree(groundObject);
    for (const BodySpec& spec : Bodies()) {
      scenes.BeginConstruction();
      engine::GameObject* o = engine::GameObject::Create("Body");
      o->transform().SetPosition({spec.at, 0});
      o->transform().SetRotation(spec.degrees);
      o->AddComponent<engine::Rigidbody2D>();
      switch (spec.kind) {
        case Kind::Box: o->AddComponent<engine::BoxCollider2D>()->SetSize(spec.size); break;
        case Kind::Circle: o->AddComponent<engine::CircleCollider2D>()->SetRadius(spec.radius); break;
        case Kind::Polygon: o->AddComponent<engine::PolygonCollider2D>()->SetPoints(spec.points); break;
      }
      scenes.EndConstruction();
      scenes.WakeTree(o);
    }
  }
  void Step() { physics_->PhysicsStep(engine::Time::fixedDelta); }
  engine::PhysicsWorld& physics() const { return engine::SceneManager::Get().active().Extension<engine::PhysicsWorld>(); }
  const b2World& world() const { return physics().world(); }

private:
  std::unique_ptr<engine::Engine> engine_;
  engine::PhysicsSystem* physics_ = nullptr;
};

// Raw Box2D --------------------------------------------------------------------------------------

// The same world straight on b2World: every body, fixture and mass copied from the one our layer
// built, in the order it made them, so that both simulate the very same pile (shapes built by
// hand from the specs differ from ours in the last bits, and a pile of 500 soon goes its own way).
class RawWorld {
public:
  explicit RawWorld(const b2World& from) : world_(from.GetGravity()) {
    std::vector<const b2Body*> bodies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    // Box2D lists the newest first.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
      const b2Body* src = *it;
      b2BodyDef def;
      def.type = src->GetType();
      def.position = src->GetPosition();
      def.angle = src->GetAngle();
      def.linearVelocity = src->GetLinearVelocity();
      def.angularVelocity = src->GetAngularVelocity();
      def.linearDamping = src->GetLinearDamping();
      def.angularDamping = src->GetAngularDamping();
      def.allowSleep = src->IsSleepingAllowed();
      def.awake = src->IsAwake();
      def.fixedRotation = src->IsFixedRotation();
      def.bullet = src->IsBullet();
      def.enabled = src->IsEnabled();
      def.gravityScale = src->GetGravityScale();
      b2Body* body = world_.CreateBody(&def);
      std::vector<const b2Fixture*> fixtures;
      for (const b2Fixture* f = src->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
      for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
        b2FixtureDef fd;
        fd.shape = (*f)->GetShape();
        fd.friction = (*f)->GetFriction();
        fd.restitution = (*f)->GetRestitution();
        fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
        fd.density = (*f)->GetDensity();
        fd.isSensor = (*f)->IsSensor();
        fd.filter = (*f)->GetFilterData();
        body->CreateFixture(&fd);
      }
      if (def.type == b2_dynamicBody) {
        b2MassData md;
        src->GetMassData(&md);
        body->SetMassData(&md);
      }
    }
  }
  void Step() { world_.Step(engine::Time::fixedDelta, 8, 3); }
  const b2World& world() const { return world_; }

private:
  b2World world_;
};

// The states: steps taken before measuring, and steps measured. Falling: all bodies in the air.
// Landing: the pile forms, most contacts are new. Settled: the pile rests (and mostly sleeps).
constexpr int kFallingFrom = 10, kLandingFrom = 150, kSettledFrom = 3000;
// Falling and landing last only so long; a settled step is short and stays settled, and 50 of
// them (4 ms) are at the mercy of whatever else the machine does in that moment.
constexpr int kMeasured = 50, kSettledMeasured = 1000;

// What the world looks like at the end, to see that both sides simulate the same.
void CountWorld(const b2World& w, int& awake, int& touching) {
  awake = touching = 0;
  for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext()) awake += b->GetType() == b2_dynamicBody && b->IsAwake();
  for (const b2Contact* c = w.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
}

// Whether both worlds hold the very same bodies, bit for bit: then both did the same work.
bool SamePile(const b2World& x, const b2World& y) {
  const b2Body* a = x.GetBodyList();
  const b2Body* b = y.GetBodyList();
  for (; a && b; a = a->GetNext(), b = b->GetNext())
    if (std::memcmp(&a->GetTransform(), &b->GetTransform(), sizeof(b2Transform)) != 0 ||
        std::memcmp(&a->GetLinearVelocity(), &b->GetLinearVelocity(), sizeof(b2Vec2)) != 0 ||
        a->IsAwake() != b->IsAwake())
      return false;
  return !a && !b;
}

// Both worlds step in turn, each step timed on its own: on a machine shared with other work, both
// see the same load. The benchmark's time is our layer's step; the counters give raw Box2D's
// beside it and the ratio.
void BM_PhysicsStepInterleaved(benchmark::State& state) {
  OurWorld ours;
  ours.physics().Sync();  // everything made that the first step would make
  RawWorld raw(ours.world());
  for (int i = 0; i < state.range(0); ++i) {
    raw.Step();
    ours.Step();
  }
  using Clock = std::chrono::steady_clock;
  double rawSeconds = 0, ourSeconds = 0;
  bool oursFirst = false;
  for (auto _ : state) {
    // Whichever side steps second runs the very same work again, on branch predictors and caches
    // the first has just trained: measured raw-then-ours every time, ours came out some 3 % faster
    // than itself stepped first. The sides take turns going first.
    auto t0 = Clock::now();
    if (oursFirst) ours.Step();
    else raw.Step();
    auto t1 = Clock::now();
    if (oursFirst) raw.Step();
    else ours.Step();
    auto t2 = Clock::now();
    const double first = std::chrono::duration<double>(t1 - t0).count(), second = std::chrono::duration<double>(t2 - t1).count();
    const double r = oursFirst ? second : first, o = oursFirst ? first : second;
    oursFirst = !oursFirst;
    rawSeconds += r;
    ourSeconds += o;
    state.SetIterationTime(o);
  }
  const double n = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kBodies);
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  state.counters["ours_us"] = ourSeconds / n * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? ourSeconds / rawSeconds : 0;
  int awake = 0, touching = 0;
  CountWorld(raw.world(), awake, touching);
  state.counters["raw_awake"] = awake;
  state.counters["raw_contacts"] = touching;
  CountWorld(ours.world(), awake, touching);
  state.counters["awake"] = awake;
  state.counters["contacts"] = touching;
  state.counters["same_pile"] = SamePile(raw.world(), ours.world());
}

BENCHMARK(BM_PhysicsStepInterleaved)
    ->ArgName("from")
    ->Arg(kFallingFrom)
    ->Arg(kLandingFrom)
    ->Iterations(kMeasured)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepInterleaved)
    ->ArgName("from")
    ->Arg(kSettledFrom)
    ->Iterations(kSettledMeasured)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
