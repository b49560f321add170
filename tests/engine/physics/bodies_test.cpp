/*
 * Exercises the 2D physics layer through game objects: constraints, layers, transform syncing,
 * collider shapes, queries, loading from JSON and scene changes. A typical test builds bodies and
 * colliders with the fixture's helpers, advances the simulation a number of steps, then compares
 * transforms, bodies and query results. Expected positions rest on a step of 0.02 s and default
 * boxes of 1 x 1. Two parameterised suites run one scenario over a table of constraints or layer
 * pairs. Gravity and the layer matrix are changed through static calls, so such a change covers
 * the whole simulation and not one body.
 */
#include <gtest/gtest.h>

#include "engine/content/content_reader.hpp"
#include "engine/content/json.hpp"
#include "engine/physics/physics_fixture.hpp"
#include "engine/scene/scene_manager.hpp"

namespace physics_test {
namespace {

using T = RigidbodyType2D;

// One set of constraints, with a flag for each motion that is still expected. The name becomes
// part of the test name, where GoogleTest allows no spaces.
struct FreezeCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xMoves, yMoves, turns;
};

// Joins the physics helpers with the case parameter, as TEST_P needs both from one class.
class Freezes : public PhysicsTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(Freezes, FrozenAxesHoldWhileTheOthersMove) {
  const FreezeCase& c = GetParam();
  GameObject* o = Body("Box", {0, 5}, T::Dynamic);
  Box(o);
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->SetConstraints(c.constraints);
  // The body gets a push to the side and a spin, and gravity supplies the fall, so all three
  // motions would show if nothing were frozen.
  rb->SetVelocity({3, 0});
  rb->SetAngularVelocity(90);
  // 25 steps are 0.5 s: a free body drifts about 3 x 0.5 = 1.5 units and turns about 90 x 0.5 = 45
  // degrees, well past the thresholds of 0.5 and 5 below.
  Steps(25);
  Vec3 p = o->transform().position();
  EXPECT_EQ(std::fabs(p.x) > 0.5f, c.xMoves) << p.x;
  EXPECT_EQ(std::fabs(p.y - 5) > 0.5f, c.yMoves) << p.y;
  EXPECT_EQ(std::fabs(o->transform().rotation()) > 5, c.turns) << o->transform().rotation();
  // A frozen axis must also read a velocity of exactly zero, though 3 was set on x and gravity
  // pulls on y.
  if (!c.xMoves) {
    EXPECT_EQ(rb->velocity().x, 0.0f);
  }
  if (!c.yMoves) {
    EXPECT_EQ(rb->velocity().y, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, Freezes,
                         testing::Values(FreezeCase{"None", kConstraintsNone, true, true, true},
                                         FreezeCase{"X", kFreezePositionX, false, true, true},
                                         FreezeCase{"Y", kFreezePositionY, true, false, true},
                                         FreezeCase{"Rotation", kFreezeRotation, true, true, false},
                                         FreezeCase{"Position", kFreezePosition, false, false, true},
                                         FreezeCase{"All", kFreezeAll, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrozenBodyMovedByScriptPushesLikeAKinematicOne) {
  // Without gravity, the crate can only move because something pushes it.
  Physics2D::SetGravity({0, 0});
  GameObject* pusher = Body("Pusher", {0, 0}, T::Dynamic);
  Box(pusher);
  pusher->GetComponent<Rigidbody2D>()->SetConstraints(kFreezeAll);
  GameObject* crate = Body("Crate", {1.2f, 0}, T::Dynamic);
  Box(crate);
  for (int i = 0; i < 30; ++i) {
    // 30 moves of 0.05 bring the pusher to x = 1.5. Its right side is then at 2.0, so the crate's
    // centre must be near 2.5 or beyond; the check uses 2.4 to leave room for a slight overlap.
    pusher->transform().Translate({0.05f, 0, 0});
    Frames(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.5f, 1e-4f) << "nothing pushes it back";
  EXPECT_GT(crate->transform().position().x, 2.4f) << "it shoved the crate along";
}

// The layers of the falling body and of the ground, by name, and whether the pair should collide.
struct LayerCase {
  const char* name;
  const char* body;
  const char* ground;
  bool collides;
};

class LayerMatrix : public PhysicsTest, public testing::WithParamInterface<LayerCase> {};

// The matrix comes from the project file's "physics" section.
TEST_P(LayerMatrix, BodyRestsOnGroundOnlyWhenTheirLayersCollide) {
  const LayerCase& c = GetParam();
  GameObject* ground = Ground();
  ground->SetLayer(Layers::NameToLayer(c.ground));
  GameObject* o = Body("Box", {0, 1}, T::Dynamic);
  o->SetLayer(Layers::NameToLayer(c.body));
  Box(o);
  // One second is enough to tell the results apart: a colliding box rests with its centre near
  // 0.5, while another one has dropped far below 0.
  Steps(50);
  EXPECT_EQ(o->transform().position().y > 0, c.collides) << o->transform().position().y;
  // The query tells whether the pair is ignored, so it is negated to compare with collides.
  EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(o->layer(), ground->layer()), c.collides);
}

INSTANTIATE_TEST_SUITE_P(Physics, LayerMatrix,
                         testing::Values(LayerCase{"DefaultDefault", "Default", "Default", true},
                                         LayerCase{"PlayerObstacle", "Player", "Obstacle", true},
                                         LayerCase{"PlayerIgnorePlayer", "Player", "Ignore Player", false},
                                         LayerCase{"WheelIgnorePlayer", "Wheel", "Ignore Player", false},
                                         LayerCase{"EnemyNotEnemy", "Enemy", "NotEnemy", false},
                                         LayerCase{"NotEnemyObstacle", "NotEnemy", "Obstacle", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both boxes already rest on the ground when the rules change, so existing contacts have to end
// too, not just new ones be prevented.
TEST_F(PhysicsTest, MatrixAndLayerChangesApplyAtRunTime) {
  GameObject* ground = Ground();
  ground->SetLayer(Layers::NameToLayer("Obstacle"));
  GameObject* a = Body("A", {0, 0.5f}, T::Dynamic);
  GameObject* b = Body("B", {3, 0.5f}, T::Dynamic);
  Box(a);
  Box(b);
  // Lets both boxes settle into contact with the ground first.
  Steps(20);
  int enemy = Layers::NameToLayer("Enemy"), obstacle = Layers::NameToLayer("Obstacle");
  // Neither box is on the Enemy layer yet, so this alone drops nothing.
  Physics2D::IgnoreLayerCollision(enemy, obstacle);
  a->SetLayer(enemy);  // a falls through; b rests until the matrix lets it go too
  // 30 steps are 0.6 s, a fall of about 1.8 units at a gravity of 9.81. From 0.5 that ends near
  // -1.3, just past the limit of -1.
  Steps(30);
  EXPECT_LT(a->transform().position().y, -1);
  EXPECT_GT(b->transform().position().y, 0);
  b->SetLayer(enemy);
  Steps(30);
  EXPECT_LT(b->transform().position().y, -1);
  // The false argument turns collisions between the two layers back on.
  Physics2D::IgnoreLayerCollision(enemy, obstacle, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, obstacle));
}

TEST_F(PhysicsTest, BodiesAndTransformsStayInStep) {
  Physics2D::SetGravity({0, 0});
  // Dynamic: the step writes the transform; a script write teleports the body.
  GameObject* d = Body("D", {0, 0}, T::Dynamic);
  Box(d);
  auto* rb = d->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(d->transform().position().x, rb->position().x, 1e-5f);
  EXPECT_GT(rb->position().x, 0.1f);
  // Position and rotation are written between steps, and the next step must take them over instead
  // of overwriting them with the body's old pose.
  d->transform().SetPosition({5, 5, 2});
  d->transform().SetRotation(30);
  Steps(1);
  // Checked on y because the body still moves along x at 1 unit per second.
  EXPECT_NEAR(rb->position().y, 5, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f) << "a teleport keeps the velocity";
  EXPECT_EQ(d->transform().position().z, 2) << "depth is ours, not the body's";

  // Kinematic or dynamic, a body under a parent moved by code follows it.
  GameObject* parent = GameObject::Create("Parent");
  GameObject* k = Body("K", {0, 10}, T::Kinematic, parent);
  Box(k);
  GameObject* free = Body("Free", {6, 10}, T::Dynamic, parent);
  Box(free);
  // One step with the parent at the origin puts both bodies at their first places, so the later
  // move is a real change for them.
  Steps(1);
  parent->transform().SetPosition({2, 0, 0});
  // Moving the parent by 2 takes the children from x = 0 to 2 and from 6 to 8, though nothing
  // wrote to their own transforms.
  Steps(2);
  EXPECT_NEAR(k->GetComponent<Rigidbody2D>()->position().x, 2, 1e-4f);
  EXPECT_NEAR(free->GetComponent<Rigidbody2D>()->position().x, 8, 1e-4f);
  EXPECT_NEAR(free->transform().position().x, 8, 1e-4f);
  // The query finds the collider at the new place, so the shape has moved along with the body.
  EXPECT_EQ(Physics2D::OverlapPoint({2, 10}), k->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, ARestingPileGoesToSleepWithoutTouchingAgain) {
  // The write-back lets a transform trail its body by a hair; the colliders must not take that for a
  // move and rebuild, which would wake the pile and end and begin its contacts over and over.
  GameObject* ground = GameObject::Create("Ground");
  // 41 points from x = 10 down to -10 form a wide bowl with ripples. The square term raises the
  // ends to about 5, which keeps the pile together, and the sine gives uneven ground to rest on.
  std::vector<Vec2> hills;
  for (int i = 0; i <= 40; ++i) {
    float x = 10.0f - 0.5f * static_cast<float>(i);
    hills.push_back({x, 0.05f * x * x + 0.3f * std::sin(1.3f * x)});
  }
  ground->AddComponent<ChainCollider2D>()->SetPoints(hills);
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 12; ++i) {
    // The bodies start 0.55 apart in x and at four heights from 3 to 5.1, so they drop onto the
    // ground and onto each other.
    GameObject* o = Body(std::to_string(i), {-3.0f + 0.55f * static_cast<float>(i), 3.0f + 0.7f * static_cast<float>(i % 4)}, T::Dynamic);
    o->transform().SetRotation(static_cast<float>(i * 37));
    // Boxes, circles and triangles take turns, four of each, so that contacts between different
    // shapes occur.
    if (i % 3 == 0) Box(o, {0.6f, 0.4f});
    else if (i % 3 == 1) o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    else o->AddComponent<PolygonCollider2D>()->SetPoints({{0.35f, 0}, {-0.2f, 0.3f}, {-0.2f, -0.3f}});
    o->AddComponent<ContactLog>();
    bodies.push_back(o->GetComponent<Rigidbody2D>());
  }
  // 8 seconds to settle. Taking the lines afterwards throws away the contacts logged on the way,
  // so the next 100 steps are judged alone.
  Steps(400);
  TakeLines();
  Steps(100);
  // A settled pile may log stays. Any other line, such as a contact beginning or ending, means
  // that something was woken or rebuilt.
  std::vector<std::string> notStays;
  for (auto& l : TakeLines())
    if (l.find(">CollisionStay>") == std::string::npos) notStays.push_back(l);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(notStays.empty()) << notStays.size() << " lines, first " << notStays.front();
  for (Rigidbody2D* rb : bodies) EXPECT_TRUE(rb->IsSleeping()) << rb->gameObject().name();
}

// No step runs between the scale change and the queries, so the queries themselves have to see the
// new shapes.
TEST_F(PhysicsTest, ScaleChangeRebuildsFixtures) {
  GameObject* o = Body("O", {0, 0}, T::Static);
  Box(o);
  auto* circleObj = Body("C", {10, 0}, T::Kinematic);
  circleObj->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  // The box reaches 0.5 from its centre, so 0.8 lies outside it. Doubling the x scale moves that
  // side to 1.0 and takes the point in, while y still ends at 0.5.
  EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr);
  o->transform().SetLocalScale({2, 1, 1});
  circleObj->transform().SetLocalScale({3, 3, 1});
  EXPECT_NE(Physics2D::OverlapPoint({0.8f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.8f}), nullptr);
  // A radius of 0.5 scaled by 3 is 1.5, so the circle around x = 10 reaches 11.5.
  EXPECT_NE(Physics2D::OverlapPoint({11.4f, 0}), nullptr);
}

TEST_F(PhysicsTest, PolygonOutlinesSplitIntoConvexPieces) {
  // A U of 8 points (concave) and a 12-sided disc (convex, more than Box2D's 8).
  GameObject* u = Body("U", {0, 0}, T::Static);
  auto* poly = u->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  // The exact number of pieces is left to the splitter; the points below check that both arms and
  // the base are solid.
  EXPECT_GE(poly->pieceCount(), 3u);
  EXPECT_NE(Physics2D::OverlapPoint({0.5f, 2.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({2.5f, 2.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2}), nullptr) << "the gap of the U is empty";

  GameObject* disc = Body("Disc", {10, 0}, T::Static);
  auto* round = disc->AddComponent<PolygonCollider2D>();
  std::vector<Vec2> pts;
  // Corners every 30 degrees (0.5236 rad) on a circle of radius 1, listed backwards so that this
  // winding is covered as well.
  for (int i = 11; i >= 0; --i) pts.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});  // clockwise
  round->SetPoints(pts);
  // Cutting a 12-corner outline once repeats two corners, which gives 14 in all. Two pieces of at
  // most 8 can hold them, so more pieces would be wasteful.
  EXPECT_EQ(round->pieceCount(), 2u);
  EXPECT_NE(Physics2D::OverlapPoint({10.9f, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({9.1f, 0}), nullptr);
  // This point lies about 1.27 from the centre, inside the bounding box of the disc but outside
  // the disc.
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), nullptr);

  // A degenerate outline logs and makes nothing.
  GameObject* line = Body("Line", {20, 0}, T::Static);
  // Three points on one line enclose no area.
  line->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(log_->Contains("outline gives no usable shape"));
}

TEST_F(PhysicsTest, QueriesFilterByLayerMask) {
  int enemy = Layers::NameToLayer("Enemy");
  GameObject* a = Body("A", {0, 0}, T::Static);
  Box(a, {2, 2});
  GameObject* b = Body("B", {0.5f, 0}, T::Kinematic);
  b->SetLayer(enemy);
  b->AddComponent<CircleCollider2D>();
  GameObject* far = Body("Far", {6, 0}, T::Static);
  Box(far);
  GameObject* hidden = Body("Hidden", {3, 0}, T::Static);
  hidden->SetLayer(2);  // Ignore Raycast
  Box(hidden);

  // The 2 x 2 box and the circle both cover this point; the mask in the next check leaves only the
  // circle.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0}).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, Layers::Mask(enemy)), b->GetComponent<Collider2D>());
  // The circle spans x from 3.3 to 5.7, so it touches the hidden box (2.5 to 3.5) and the far one
  // (5.5 to 6.5). With the default mask only the far one counts.
  EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f).size(), 1u) << "Ignore Raycast stays out by default";
  EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f, Physics2D::kAllLayers).size(), 2u);
  // This circle reaches down to y = 1.5, above the top of everything near x = 0.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 1.5f, Layers::Mask(enemy)), nullptr);

  RaycastHit2D hit = Physics2D::Raycast({10, 0}, {-1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), far);
  // From x = 10 to the right side of the far box at 6.5 is 3.5, and the normal points back towards
  // the start of the ray.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, 1, 1e-3f);
  // A ray of length 2 stops at x = 8, short of the box.
  EXPECT_EQ(Physics2D::Raycast({10, 0}, {-1, 0}, 2).collider, nullptr) << "too short";
  auto all = Physics2D::RaycastAll({10, 0}, {-1, 0}, kInfinity, Physics2D::kAllLayers);
  // An assertion, because the entries are indexed next. Hits come nearest first; the order of the
  // last two, which overlap, is not checked.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].gameObject(), far);
  EXPECT_EQ(all[1].gameObject(), hidden);
  // A zero direction: every collider at the origin.
  auto here = Physics2D::RaycastAll({0.5f, 0}, {0, 0});
  EXPECT_EQ(here.size(), 2u);
  EXPECT_TRUE(Physics2D::Raycast({0.5f, 0}, {0, 0}));
}

TEST_F(PhysicsTest, SimulatedOffHoldsABodyUntilItIsWoken) {
  Ground();
  GameObject* stone = Body("Stone", {0, 3}, T::Dynamic);
  Box(stone);
  auto* rb = stone->GetComponent<Rigidbody2D>();
  // Switched off, the body neither falls nor shows up in queries, though its object stays in
  // place.
  rb->SetSimulated(false);
  Steps(20);
  EXPECT_NEAR(stone->transform().position().y, 3, 1e-5f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
  rb->SetSimulated(true);
  Steps(60);
  // Resting on the ground at y = 0, a box of height 1 has its centre at 0.5.
  EXPECT_NEAR(stone->transform().position().y, 0.5f, 0.05f);
  // Dynamic ↔ kinematic.
  rb->SetBodyType(T::Kinematic);
  rb->SetVelocity({0, 1});
  // Gravity does not act on a kinematic body, so 10 steps at 1 unit per second lift it by 0.2,
  // from 0.5 to 0.7.
  Steps(10);
  EXPECT_NEAR(stone->transform().position().y, 0.7f, 0.05f);
  rb->SetBodyType(T::Dynamic);
  Steps(60);
  EXPECT_NEAR(stone->transform().position().y, 0.5f, 0.05f);
}

// Reads components from JSON, then checks that values arrive in the fields and that wrong names
// are refused with a message naming them.
TEST_F(PhysicsTest, SceneContentSetsTheFields) {
  Scene scene("s");
  std::string error;
  auto json = Json::parse(R"({"objects": [
    {"name": "Car", "components": [
      {"type": "Rigidbody2D", "mass": 40, "gravityScale": 0.5, "angularDrag": 2, "constraints": ["FreezePositionX", "FreezeRotation"], "bodyType": "Kinematic"},
      {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": true, "material": {"friction": 1, "bounciness": 0.2}}]},
    {"name": "Wheel", "components": [
      {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.3},
      {"type": "WheelJoint2D", "connectedBody": "Car", "useMotor": true, "motor": {"motorSpeed": -90, "maxMotorTorque": 500}, "suspension": {"frequency": 4}}]}
  ]})");
  ASSERT_TRUE(ContentReader::BuildSceneFromJson(json, "level.json", scene, error)) << error;
  GameObject* car = scene.roots()[0];
  auto* rb = car->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->mass(), 40);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  // The list of names in the JSON is combined into one set of flags.
  EXPECT_EQ(rb->constraints(), kFreezePositionX | kFreezeRotation);
  EXPECT_EQ(rb->bodyType(), T::Kinematic);
  auto* box = car->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->size(), (Vec2{2, 1}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->material(), (PhysicsMaterial2D{1, 0.2f}));
  auto* joint = scene.roots()[1]->GetComponent<WheelJoint2D>();
  // The joint names its body by object name, and loading turns that into a pointer to the
  // Rigidbody2D of the Car object.
  EXPECT_EQ(joint->connectedBody(), rb);
  EXPECT_EQ(joint->motor(), (JointMotor2D{-90, 500}));
  EXPECT_EQ(joint->suspension().frequency, 4);
  // The JSON gives only the frequency, so the damping ratio must keep its default and not become
  // 0.
  EXPECT_EQ(joint->suspension().dampingRatio, 0.7f);

  // A component with one wrong name or key, and the text its error must contain.
  struct Bad {
    const char* json;
    const char* error;
  };
  for (Bad bad : {Bad{R"({"type": "Rigidbody2D", "constraints": "FreezeZ"})", "unknown constraint 'FreezeZ'"},
                  Bad{R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "unknown value 'Floating'"},
                  Bad{R"({"type": "WheelJoint2D", "motor": {"speed": 1}})", "unknown key 'speed'"}}) {
    // A fresh scene and error string for each case keep one failure from hiding in the next.
    Scene s("bad");
    std::string err;
    // Wraps the component in the smallest scene around it, one object with one component.
    auto j = Json::parse(std::string(R"({"objects": [{"name": "X", "components": [)") + bad.json + "]}]}");
    EXPECT_FALSE(ContentReader::BuildSceneFromJson(j, "bad.json", s, err));
    EXPECT_NE(err.find(bad.error), std::string::npos) << err;
  }
}

TEST_F(PhysicsTest, PersistentObjectsKeepTheirBodiesAcrossASceneLoad) {
  Ground();
  GameObject* keep = Body("Keep", {0, 2}, T::Dynamic);
  Box(keep);
  // The box is marked before the scene is replaced, so it outlives the ground it would have landed
  // on.
  DontDestroyOnLoad(keep);
  SceneManager::Get().ResetActiveScene("Next");
  Steps(60);
  // With the ground still there, the box would have stopped at about 0.5, so a negative height
  // shows both that the ground is gone and that the body is still simulated.
  EXPECT_LT(keep->transform().position().y, 0) << "the ground went with its scene; the body still falls";
  // Also finds the box by a query at its body's position, which shows that the collider was kept
  // and still follows the body.
  EXPECT_EQ(Physics2D::OverlapPoint(keep->GetComponent<Rigidbody2D>()->position()), keep->GetComponent<Collider2D>());
}

}  // namespace
}  // namespace physics_test
