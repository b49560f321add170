/*
 * Drives pairs of 2D colliders through touching, parting, destruction, switching and a scene
 * reset, and checks which contact events reach which side. In most tests a ContactLog on each
 * object records lines such as "A>CollisionEnter>B", the test advances with Steps or Frames, and
 * TakeLines hands over what was heard. Each phase relies on TakeLines returning only what came
 * since the previous call, so a call whose result is dropped is there to clear the log. Tests that
 * need the contact's data, or that act from inside a handler, use small components of their own
 * instead.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/physics/physics_fixture.hpp"
#include "engine/scene/scene_manager.hpp"

namespace physics_test {
namespace {

// One row of the pairing tables. The name becomes part of the test's name, so within a table it
// must be unique and hold only letters, digits and underscores.
struct PairCase {
  const char* name;
  RigidbodyType2D a, b;
  bool trigger;    // b's collider is a trigger
  bool reported;   // whether the pair gives any event
};

class ContactPairs : public PhysicsTest, public testing::WithParamInterface<PairCase> {};

// Every pairing of body types, solid and trigger: enter on both sides once, stays while they touch,
// exit on both sides once they part. Kinematic and static pairs come from our own overlap pass.
TEST_P(ContactPairs, EnterStayExitOnBothSides) {
  const PairCase& c = GetParam();
  // Without gravity a dynamic A stays beside a static or kinematic B, so nothing but the test's
  // own move can part them.
  Physics2D::SetGravity({0, 0});
  GameObject* a = Body("A", {0, 0}, c.a);
  // B's 1 by 1 box spans y 0.4 to 1.4, so it reaches into A's box around the origin from the first
  // step and neither body has to travel.
  GameObject* b = Body("B", {0, 0.9f}, c.b);
  Box(a);
  Box(b, {1, 1}, c.trigger);
  a->AddComponent<ContactLog>();
  b->AddComponent<ContactLog>();
  // Four steps leave room for one enter and at least two stays on each side.
  Steps(4);
  auto lines = TakeLines();
  std::string kind = c.trigger ? "Trigger" : "Collision";
  // A silent pair has no contact to end, so the test stops here.
  if (!c.reported) {
    EXPECT_TRUE(lines.empty()) << lines.size();
    return;
  }
  EXPECT_EQ(Count(lines, fmt::format("A>{}Enter>B", kind)), 1);
  EXPECT_EQ(Count(lines, fmt::format("B>{}Enter>A", kind)), 1);
  EXPECT_GE(Count(lines, fmt::format("A>{}Stay>B", kind)), 2);
  EXPECT_GE(Count(lines, fmt::format("B>{}Stay>A", kind)), 2);
  // Guards the lines[0] below, since an EXPECT would carry on and index an empty vector.
  ASSERT_FALSE(lines.empty());
  // The listener's one-letter name and the '>' take indices 0 and 1, so in "A>TriggerEnter>B" the
  // kind starts at 2. Had a stay come first, find would give npos.
  EXPECT_EQ(lines[0].find(fmt::format("{}Enter", kind)), 2u) << "enter comes first: " << lines[0];

  // Moved through the transform rather than the body, B ends far out of reach, and the exit has
  // two steps to arrive.
  b->transform().SetPosition({0, 10, 0});
  Steps(2);
  lines = TakeLines();
  EXPECT_EQ(Count(lines, fmt::format("A>{}Exit>B", kind)), 1);
  EXPECT_EQ(Count(lines, fmt::format("B>{}Exit>A", kind)), 1);
  // Two more steps show that the exit is not repeated and no stay trails after it.
  Steps(2);
  EXPECT_TRUE(TakeLines().empty());
}

using T = RigidbodyType2D;
// Static against static is listed twice because the outcome differs: as a trigger the pair
// reports, as two solids it is the one row that must stay silent.
INSTANTIATE_TEST_SUITE_P(Physics, ContactPairs,
                         testing::Values(PairCase{"DynamicStatic", T::Dynamic, T::Static, false, true},
                                         PairCase{"DynamicStaticTrigger", T::Dynamic, T::Static, true, true},
                                         PairCase{"DynamicKinematic", T::Dynamic, T::Kinematic, false, true},
                                         PairCase{"DynamicKinematicTrigger", T::Dynamic, T::Kinematic, true, true},
                                         PairCase{"DynamicDynamic", T::Dynamic, T::Dynamic, false, true},
                                         PairCase{"DynamicDynamicTrigger", T::Dynamic, T::Dynamic, true, true},
                                         PairCase{"KinematicStatic", T::Kinematic, T::Static, false, true},
                                         PairCase{"KinematicStaticTrigger", T::Kinematic, T::Static, true, true},
                                         PairCase{"KinematicKinematic", T::Kinematic, T::Kinematic, false, true},
                                         PairCase{"KinematicKinematicTrigger", T::Kinematic, T::Kinematic, true, true},
                                         PairCase{"StaticStaticTrigger", T::Static, T::Static, true, true},
                                         PairCase{"StaticStaticSolid", T::Static, T::Static, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is destroyed while the pair touches. The order must match the ways table in GoneName, which
// is indexed by the enumerator's value.
enum class Gone { Collider, Object, BodyParent };
// Joins both parameters into one test name: DynamicStatic with Gone::Object gives
// "DynamicStaticObject". Without the second part the three ways would clash under one name.
std::string GoneName(const testing::TestParamInfo<std::tuple<PairCase, Gone>>& info) {
  static const char* const ways[] = {"Collider", "Object", "BodyParent"};
  return std::string(std::get<0>(info.param).name) + ways[static_cast<int>(std::get<1>(info.param))];
}
class DestroyedWhileTouching : public PhysicsTest, public testing::WithParamInterface<std::tuple<PairCase, Gone>> {};

// The side that stays hears of the parting once, at once, and nothing after; the gone side, nothing.
TEST_P(DestroyedWhileTouching, TheOtherSideGetsOneExit) {
  const auto& [c, gone] = GetParam();
  if (!c.reported) GTEST_SKIP() << "the pair never touches";
  Physics2D::SetGravity({0, 0});
  GameObject* a = Body("A", {0, 0}, c.a);
  Box(a);
  a->AddComponent<ContactLog>();
  GameObject* b = Body("B", {0, 0.9f}, c.b);
  // With BodyParent the collider sits on a child of the object that is destroyed.
  GameObject* shape = gone == Gone::BodyParent ? GameObject::Create("Shape", b) : b;
  auto* box = Box(shape, {1, 1}, c.trigger);
  shape->AddComponent<ContactLog>();
  Steps(3);
  std::string kind = c.trigger ? "Trigger" : "Collision";
  // Copied now, because the object may be gone by the time its name is needed to match the exit
  // line.
  const std::string shapeName = shape->name();
  // Proves the pair is in touch before anything is destroyed, and clears the enters and stays out
  // of the log.
  ASSERT_GE(Count(TakeLines(), fmt::format("A>{}Stay>{}", kind, shapeName)), 1);

  // Only the Collider case leaves B's object alive. In the BodyParent case the collider goes
  // because its object is a child of b.
  if (gone == Gone::Collider) Destroy(box);
  else Destroy(b);
  // The exit gets a single frame to arrive, which is what holds it to "at once".
  Frames(1);
  auto lines = TakeLines();
  EXPECT_EQ(Count(lines, fmt::format("A>{}Exit>{}", kind, shapeName)), 1) << testing::PrintToString(lines);
  // A pair still kept after its collider went would show up here as further stays or a second
  // exit.
  Steps(3);
  lines = TakeLines();
  EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
}

// Six pairs times three ways make 18 tests. A is always the survivor, so the rows place dynamic,
// static and kinematic bodies on that side.
INSTANTIATE_TEST_SUITE_P(
    Physics, DestroyedWhileTouching,
    testing::Combine(testing::Values(PairCase{"DynamicStatic", T::Dynamic, T::Static, false, true},
                                     PairCase{"StaticDynamicTrigger", T::Static, T::Dynamic, true, true},
                                     PairCase{"DynamicKinematic", T::Dynamic, T::Kinematic, false, true},
                                     PairCase{"DynamicDynamicTrigger", T::Dynamic, T::Dynamic, true, true},
                                     PairCase{"KinematicStatic", T::Kinematic, T::Static, false, true},
                                     PairCase{"StaticKinematicTrigger", T::Static, T::Kinematic, true, true}),
                     testing::Values(Gone::Collider, Gone::Object, Gone::BodyParent)),
    GoneName);

TEST_F(PhysicsTest, SolidContactCarriesPointsNormalAndBodies) {
  // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height expected of the
  // contact point.
  GameObject* ground = Body("Ground", {0, -0.5f}, T::Static);
  Box(ground, {10, 1});
  // The ball's bottom starts at 0.5. At a gravity of 9.81 it lands at about √(2 · 9.81 · 0.5) =
  // 3.1 units per second, well over the 1.0 asked of relativeVelocity below.
  GameObject* ball = Body("Ball", {0, 1}, T::Dynamic);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  // Keeps the first enter only: a bounce would enter again and replace the landing's speed with a
  // smaller one.
  struct Probe : Component {
    Collision2D seen;
    bool got = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
      if (!got) seen = c;
      got = true;
    }
  };
  auto* probe = ball->AddComponent<Probe>();
  Steps(50);
  ASSERT_TRUE(probe->got);
  // gameObject and rigidbody describe the other side, and otherRigidbody the listener's own. The
  // ground is a collider without a Rigidbody2D, hence the null.
  EXPECT_EQ(probe->seen.gameObject, ground);
  EXPECT_EQ(probe->seen.rigidbody, nullptr);
  EXPECT_EQ(probe->seen.otherRigidbody, ball->GetComponent<Rigidbody2D>());
  ASSERT_GE(probe->seen.contactCount(), 1u);
  EXPECT_NEAR(probe->seen.contacts[0].normal.y, 1.0f, 1e-3f) << "the normal points into the ball";
  EXPECT_NEAR(probe->seen.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_GT(probe->seen.relativeVelocity.y, 1.0f) << "the ground rises towards the falling ball";
}

TEST_F(PhysicsTest, AStayReachesWhicheverSideListensWithItsPoints) {
  // Overwrites its copy at each stay, so the checks see the last contact, after the body has
  // settled, not the landing.
  struct StayProbe : Component {
    Collision2D last;
    int stays = 0;
    void OnCollisionStay2D(const Collision2D& c) override {
      last = c;
      ++stays;
    }
  };
  struct Case {
    const char* name;
    bool wideOnPieces;  // resting across two chain edges: two Box2D contacts for the one pair
    bool groundListens;
  };
  for (const Case& c : {Case{"one contact, the body listens", false, false}, Case{"one contact, the ground listens", false, true},
                        Case{"two contacts, the body listens", true, false}, Case{"two contacts, the ground listens", true, true}}) {
    SCOPED_TRACE(c.name);
    GameObject* ground = GameObject::Create("Ground");
    // The chain lies flat at y = 0 and has a vertex at x = 0, where its two edges meet.
    ground->AddComponent<ChainCollider2D>()->SetPoints({{20, 0}, {0, 0}, {-20, 0}});
    // The wide box spans x -2 to 2 and so lies on both edges; the narrow one spans 4.5 to 5.5,
    // inside the first edge alone. Both start with their bottom 0.1 above the chain.
    GameObject* body = Body("Body", {c.wideOnPieces ? 0.0f : 5.0f, 0.6f}, T::Dynamic);
    Box(body, {c.wideOnPieces ? 4.0f : 1.0f, 1});
    auto* probe = (c.groundListens ? ground : body)->AddComponent<StayProbe>();
    Steps(60);
    ASSERT_GT(probe->stays, 10);
    EXPECT_EQ(probe->last.gameObject, c.groundListens ? body : ground);
    ASSERT_GE(probe->last.contactCount(), 1u);
    // The normal points into the side that hears it.
    EXPECT_NEAR(probe->last.contacts[0].normal.y, c.groundListens ? -1.0f : 1.0f, 1e-3f);
    EXPECT_NEAR(probe->last.contacts[0].point.y, 0.0f, 0.05f);
    // All four cases run in one test body, so the objects must go before the next case builds its
    // own in the same place.
    Destroy(ground);
    Destroy(body);
    Steps(1);
  }
}

// Pairs begun or ended in a step join or leave the world's list when it is done: many in one
// step, each of two Box2D contacts (a box across two chain edges), begin and end once each, and
// touch in between.
TEST_F(PhysicsTest, ManyPairsBeginningAndEndingInOneStepEachCountOnce) {
  GameObject* ground = GameObject::Create("Ground");
  std::vector<Vec2> points;
  // Vertices lie 3 apart, from x = 3 · 51 - 3 = 150 down to -156.
  for (int i = 51; i >= -51; --i) points.push_back({3.0f * static_cast<float>(i) - 3, 0});
  ground->AddComponent<ChainCollider2D>()->SetPoints(points);
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 100; ++i) {
    // Box i sits at x = -150 + 3i, up to 147, which is always a vertex, so each box straddles two
    // edges. At y 0.52 there is hardly any fall, and all of them land together.
    boxes.push_back(Body(fmt::format("Box{}", i), {-150.0f + 3.0f * static_cast<float>(i), 0.52f}, T::Dynamic));
    Box(boxes.back());
    boxes.back()->AddComponent<ContactLog>();
  }
  Steps(10);
  auto lines = TakeLines();
  for (GameObject* b : boxes) {
    SCOPED_TRACE(b->name());
    // The box has two Box2D contacts with the ground but must hear one enter, since events count
    // collider pairs.
    EXPECT_EQ(Count(lines, b->name() + ">CollisionEnter>Ground"), 1);
    EXPECT_GE(Count(lines, b->name() + ">CollisionStay>Ground"), 5);
    EXPECT_TRUE(b->GetComponent<BoxCollider2D>()->IsTouching(*ground->GetComponent<ChainCollider2D>()));
  }
  // All boxes leave together: at 0.02 s a step, 20 units per second lifts them about 0.4 in the
  // first one.
  for (GameObject* b : boxes) b->GetComponent<Rigidbody2D>()->SetVelocity({0, 20});
  Steps(3);
  lines = TakeLines();
  for (GameObject* b : boxes) {
    SCOPED_TRACE(b->name());
    EXPECT_EQ(Count(lines, b->name() + ">CollisionExit>Ground"), 1);
    // The polled state has to agree with the events: touching ends along with the exit.
    EXPECT_FALSE(b->GetComponent<BoxCollider2D>()->IsTouching(*ground->GetComponent<ChainCollider2D>()));
  }
}

TEST_F(PhysicsTest, ContactsReachTheBodysObjectFromAChildCollider) {
  Physics2D::SetGravity({0, 0});
  GameObject* car = Body("Car", {0, 0}, T::Dynamic);
  // Only the bumper has a collider and only the car has a body, so one contact concerns two
  // objects.
  GameObject* bumper = GameObject::Create("Bumper", car);
  Box(bumper);
  car->AddComponent<ContactLog>();
  bumper->AddComponent<ContactLog>();
  GameObject* wall = Body("Wall", {0, 0.9f}, T::Static);
  Box(wall);
  Steps(1);
  auto lines = TakeLines();
  // Each object hears the same contact once, under its own name.
  EXPECT_EQ(Count(lines, "Car>CollisionEnter>Wall"), 1);
  EXPECT_EQ(Count(lines, "Bumper>CollisionEnter>Wall"), 1);
}

enum class Action { DestroyLater, DestroyNow, ChangeLayer };
struct HandlerCase {
  const char* name;
  Action action;
};

/// A zone that does something harsh to the first visitor it sees.
class Harsh : public Component {
public:
  Action action = Action::DestroyLater;
  int enters = 0, exits = 0;
  bool acted = false;
  void OnTriggerEnter2D(Collider2D& other) override {
    // Counted before the early return, so enters covers all visitors while only the first is acted
    // on.
    ++enters;
    if (acted) return;
    // Set before acting, so that an event raised from within the action could not trigger it a
    // second time.
    acted = true;
    switch (action) {
      case Action::DestroyLater: Destroy(&other.gameObject()); break;
      case Action::DestroyNow: DestroyImmediate(&other.gameObject()); break;
      case Action::ChangeLayer: other.gameObject().SetLayer(Layers::NameToLayer("Ignore Player")); break;
    }
  }
  void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

class HarshHandlers : public PhysicsTest, public testing::WithParamInterface<HandlerCase> {};

TEST_P(HarshHandlers, LaterEventsStillArrive) {
  Physics2D::SetGravity({0, 0});
  GameObject* zone = Body("Zone", {0, 0}, T::Static);
  // The ChangeLayer case moves a visitor to "Ignore Player" and expects that to end its contact
  // with a zone on "Player".
  zone->SetLayer(Layers::NameToLayer("Player"));
  Box(zone, {10, 10}, true);
  auto* harsh = zone->AddComponent<Harsh>();
  harsh->action = GetParam().action;
  // Handles, not raw pointers: they can still be tested after the object is destroyed, which the
  // survivor count below needs.
  std::vector<Handle<GameObject>> visitors;
  for (int i = 0; i < 3; ++i) {
    // The visitors sit at x -1, 0 and 1 and are 0.5 wide, so they overlap the zone but not each
    // other. All enter in the same step, so the harsh action runs while other enters are still to
    // be delivered.
    GameObject* v = Body(fmt::format("V{}", i), {float(i) - 1, 0}, T::Dynamic);
    Box(v, {0.5f, 0.5f});
    v->AddComponent<ContactLog>();
    visitors.emplace_back(v);
  }
  Steps(1);
  EXPECT_EQ(harsh->enters, 3);
  auto lines = TakeLines();
  int visitorEnters = 0;
  for (auto& l : lines) visitorEnters += l.find(">TriggerEnter>Zone") != std::string::npos;
  // A visitor destroyed at once misses its own enter only when the zone's side came first.
  EXPECT_GE(visitorEnters, GetParam().action == Action::DestroyNow ? 2 : 3);
  Steps(3);
  int survivors = 0;
  for (auto& h : visitors) survivors += h ? 1 : 0;
  EXPECT_EQ(survivors, GetParam().action == Action::ChangeLayer ? 3 : 2);
  EXPECT_EQ(harsh->exits, 1) << "the destroyed or re-layered visitor leaves";
  lines = TakeLines();
  int staying = 0;
  // The comparison adds 0 or 1, so this counts visitors with at least two stays, not lines.
  for (int i = 0; i < 3; ++i) staying += Count(lines, fmt::format("V{}>TriggerStay>Zone", i)) >= 2;
  EXPECT_EQ(staying, 2) << "the two visitors left alone stay: " << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(Physics, HarshHandlers,
                         testing::Values(HandlerCase{"DestroyLater", Action::DestroyLater},
                                         HandlerCase{"DestroyNow", Action::DestroyNow},
                                         HandlerCase{"ChangeLayer", Action::ChangeLayer}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two flags give four ways of switching: which side, and whether by component or by object.
struct SwitchCase {
  const char* name;
  bool zoneSide;   // switch the zone's collider (else the visitor's)
  bool viaObject;  // deactivate the object (else the component)
};

class SwitchedColliders : public PhysicsTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedColliders, OffEndsContactsOnBringsThemBack) {
  const SwitchCase& c = GetParam();
  Physics2D::SetGravity({0, 0});
  GameObject* zone = Body("Zone", {0, 0}, T::Static);
  auto* zoneBox = Box(zone, {4, 4}, true);
  zone->AddComponent<ContactLog>();
  GameObject* visitor = Body("V", {0, 0}, T::Dynamic);
  // The collider sits on a child while the log sits on the body's object. The zone therefore
  // reports "Shape", the visitor's lines start with "V", and V can still listen when its shape is
  // deactivated.
  GameObject* visitorShape = GameObject::Create("Shape", visitor);
  auto* visitorBox = Box(visitorShape);
  visitor->AddComponent<ContactLog>();
  Steps(2);
  EXPECT_EQ(Count(TakeLines(), "Zone>TriggerEnter>Shape"), 1);

  // Off and on go through the same path, so each case undoes exactly what it did.
  auto setOn = [&](bool on) {
    if (c.zoneSide) {
      if (c.viaObject) zone->SetActive(on);
      else zoneBox->SetEnabled(on);
    } else {
      if (c.viaObject) visitorShape->SetActive(on);
      else visitorBox->SetEnabled(on);
    }
  };
  setOn(false);
  Steps(3);
  auto lines = TakeLines();
  // Both sides are told of the parting, but for a side whose object is now inactive.
  EXPECT_EQ(Count(lines, "V>TriggerExit>Zone"), 1);
  EXPECT_EQ(Count(lines, "V>TriggerStay>Zone"), 0);
  EXPECT_EQ(Count(lines, "Zone>TriggerExit>Shape"), c.zoneSide && c.viaObject ? 0 : 1);
  EXPECT_EQ(Count(lines, "Zone>TriggerStay>Shape"), 0);
  // Both colliders cover the origin, so a query there finds 2 while both are on and 1 while either
  // is off.
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u) << "a switched-off collider is out of queries";

  // Nothing has moved meanwhile, so the pair must be found again from the switch alone, with a
  // fresh enter on each side.
  setOn(true);
  Steps(2);
  lines = TakeLines();
  EXPECT_EQ(Count(lines, "V>TriggerEnter>Zone"), 1);
  EXPECT_EQ(Count(lines, "Zone>TriggerEnter>Shape"), 1);
  EXPECT_GE(Count(lines, "Zone>TriggerStay>Shape"), 1);
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Physics, SwitchedColliders,
                         testing::Values(SwitchCase{"ZoneComponent", true, false}, SwitchCase{"ZoneObject", true, true},
                                         SwitchCase{"VisitorComponent", false, false},
                                         SwitchCase{"VisitorObject", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, NoHandlerRunsWhileASceneIsTornDown) {
  Physics2D::SetGravity({0, 0});
  GameObject* zone = Body("Zone", {0, 0}, T::Static);
  Box(zone, {4, 4}, true);
  zone->AddComponent<ContactLog>();
  GameObject* v = Body("V", {0, 0}, T::Dynamic);
  Box(v);
  v->AddComponent<ContactLog>();
  Steps(2);
  // Drops the enters and stays so far; whatever is logged from here on comes from the teardown.
  TakeLines();
  // The reset takes away two objects that still overlap, which in a running scene would give
  // exits.
  SceneManager::Get().ResetActiveScene("Next");
  Steps(3);
  EXPECT_TRUE(TakeLines().empty());
}

}  // namespace
}  // namespace physics_test
