// What the physics world keeps between looks (each collider's last sync, the overlap pass's pairs
// of colliders that did not change) must follow every change that can make it wrong.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/physics/physics_fixture.hpp"

namespace physics_test {
namespace {

using T = RigidbodyType2D;

struct Change {
  const char* name;
  // Undoes the overlap of a touching pair (trigger A, static solid B, B's collider b); then undo.
  std::function<void(GameObject* a, GameObject* b, BoxCollider2D* box)> part, rejoin;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class KeptPairs : public PhysicsTest, public testing::WithParamInterface<Change> {};

// A static trigger and a static solid (only our own pass pairs them): any change of either side
// between steps parts them at once, and undoing it brings them together again. The other side
// does not change, so the pair is only found again if the changed side looks for it.
TEST_P(KeptPairs, AChangeOfEitherSidePartsThePairAndUndoingItJoinsItAgain) {
  const Change& c = GetParam();
  Physics2D::SetGravity({0, 0});
  GameObject* holder = GameObject::Create("Holder");
  GameObject* a = Body("A", {0, 0}, T::Static, holder);
  Box(a, {1, 1}, true);
  a->AddComponent<ContactLog>();
  GameObject* b = Body("B", {0, 0.9f}, T::Static);
  BoxCollider2D* box = Box(b);
  Steps(3);
  auto lines = TakeLines();
  ASSERT_EQ(Count(lines, "A>TriggerEnter>B"), 1);
  ASSERT_GE(Count(lines, "A>TriggerStay>B"), 1);

  c.part(a, b, box);
  Steps(2);
  lines = TakeLines();
  EXPECT_EQ(Count(lines, "A>TriggerExit>B"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "A>TriggerStay>B"), 0) << testing::PrintToString(lines);

  c.rejoin(a, b, box);
  Steps(2);
  lines = TakeLines();
  EXPECT_EQ(Count(lines, "A>TriggerEnter>B"), 1) << testing::PrintToString(lines);
  EXPECT_GE(Count(lines, "A>TriggerStay>B"), 1) << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, KeptPairs,
    testing::Values(
        Change{"SolidMoved", [](auto*, auto* b, auto*) { b->transform().SetPosition({0, 5, 0}); },
               [](auto*, auto* b, auto*) { b->transform().SetPosition({0, 0.9f, 0}); }},
        Change{"TriggersParentMoved", [](auto* a, auto*, auto*) { a->parent()->transform().SetPosition({5, 0, 0}); },
               [](auto* a, auto*, auto*) { a->parent()->transform().SetPosition({0, 0, 0}); }},
        Change{"SolidShrunk", [](auto*, auto*, auto* box) { box->SetSize({0.1f, 0.1f}); },
               [](auto*, auto*, auto* box) { box->SetSize({1, 1}); }},
        Change{"SolidSwitchedOff", [](auto*, auto*, auto* box) { box->SetEnabled(false); },
               [](auto*, auto*, auto* box) { box->SetEnabled(true); }},
        Change{"SolidOnAnIgnoredLayer",
               [](auto*, auto* b, auto*) {
                 Physics2D::IgnoreLayerCollision(0, Layers::NameToLayer("Enemy"), true);
                 b->SetLayer(Layers::NameToLayer("Enemy"));
               },
               [](auto*, auto* b, auto*) { b->SetLayer(0); }},
        Change{"TriggerMadeSolid", [](auto* a, auto*, auto*) { a->template GetComponent<BoxCollider2D>()->SetTrigger(false); },
               [](auto* a, auto*, auto*) { a->template GetComponent<BoxCollider2D>()->SetTrigger(true); }},
        Change{"TriggerSwitchedOff", [](auto* a, auto*, auto*) { a->template GetComponent<BoxCollider2D>()->SetEnabled(false); },
               [](auto* a, auto*, auto*) { a->template GetComponent<BoxCollider2D>()->SetEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietChange {
  const char* name;
  std::function<void(GameObject* ground, GameObject* stone)> change;
  std::function<void(GameObject* stone, float massBefore)> check;
};
void PrintTo(const QuietChange& c, std::ostream* os) { *os << c.name; }

class QuietChanges : public PhysicsTest, public testing::WithParamInterface<QuietChange> {};

// Once a stone sleeps on the ground nothing moves, and the world keeps what it last synced; a
// change that moves nothing still reaches the simulation at the next step.
TEST_P(QuietChanges, ReachARestingWorld) {
  Physics2D::IgnoreLayerCollision(0, Layers::NameToLayer("Enemy"), true);
  GameObject* ground = Ground();
  GameObject* stone = Body("Stone", {2, 0.5f}, T::Dynamic);
  stone->GetComponent<Rigidbody2D>()->SetUseAutoMass(true);
  Box(stone, {1, 1});
  Box(stone, {1, 1})->SetOffset({0, 0.2f});
  Steps(150);
  auto* rb = stone->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(rb->IsSleeping());
  const float mass = rb->mass();
  GetParam().change(ground, stone);
  Steps(60);
  GetParam().check(stone, mass);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, QuietChanges,
    testing::Values(QuietChange{"GroundOnAnIgnoredLayer",
                                [](GameObject* ground, GameObject*) { ground->SetLayer(Layers::NameToLayer("Enemy")); },
                                [](GameObject* stone, float) { EXPECT_LT(stone->transform().position().y, -1); }},
                    QuietChange{"HalfTheStoneSwitchedOff",
                                [](GameObject*, GameObject* stone) {
                                  stone->GetComponents<BoxCollider2D>()[1]->SetEnabled(false);
                                },
                                [](GameObject* stone, float before) {
                                  EXPECT_NEAR(stone->GetComponent<Rigidbody2D>()->mass(), before / 2, 1e-4f);
                                }},
                    QuietChange{"FrozenAcrossThenPushed",
                                [](GameObject*, GameObject* stone) {
                                  auto* rb = stone->GetComponent<Rigidbody2D>();
                                  rb->SetConstraints(kFreezePositionX);
                                  rb->WakeUp();
                                  rb->AddForce({30, 0}, ForceMode2D::Impulse);
                                },
                                [](GameObject* stone, float) { EXPECT_NEAR(stone->transform().position().x, 2, 1e-3f); }},
                    QuietChange{"MovedTowardAPose",
                                [](GameObject*, GameObject* stone) {
                                  stone->GetComponent<Rigidbody2D>()->MovePosition({3, 0.5f});
                                },
                                [](GameObject* stone, float) { EXPECT_NEAR(stone->transform().position().x, 3, 0.05f); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypeChange {
  const char* name;
  std::function<void(Rigidbody2D*)> change;
};
void PrintTo(const TypeChange& c, std::ostream* os) { *os << c.name; }

class TypeChanges : public PhysicsTest, public testing::WithParamInterface<TypeChange> {};

// A body that has been dynamic for a while and then is not is looked at by our own pass again:
// inside a static trigger, its pair goes on (from Box2D before, from our pass after).
TEST_P(TypeChanges, ABodyThatStopsBeingDynamicStillMeetsAStaticTrigger) {
  Physics2D::SetGravity({0, 0});
  GameObject* a = Body("A", {0, 0}, T::Dynamic);
  Box(a);
  a->AddComponent<ContactLog>();
  Box(Body("B", {0, 0.5f}, T::Static), {2, 2}, true);
  Steps(4);
  ASSERT_GE(Count(TakeLines(), "A>TriggerStay>B"), 1);
  GetParam().change(a->GetComponent<Rigidbody2D>());
  Steps(2);
  TakeLines();
  Steps(3);
  EXPECT_GE(Count(TakeLines(), "A>TriggerStay>B"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TypeChanges,
    testing::Values(TypeChange{"MadeKinematic", [](Rigidbody2D* rb) { rb->SetBodyType(T::Kinematic); }},
                    TypeChange{"FrozenInEveryAxis", [](Rigidbody2D* rb) { rb->SetConstraints(kFreezeAll); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListenerCase {
  const char* name;
  // What is there from the start; then, once the stone rests unheard, what comes to listen.
  std::function<void()> before;
  std::function<void(GameObject* stone)> listen;
  const char* line;  // the stay it must hear
};
void PrintTo(const ListenerCase& c, std::ostream* os) { *os << c.name; }

class QuietPile : public PhysicsTest, public testing::WithParamInterface<ListenerCase> {};

// Stays nobody hears are not queued; one that somebody comes to hear is, whether the listener
// arrives on a resting pair or a listening body, falling all along, lands while nothing changes.
TEST_P(QuietPile, StaysReachWhoeverComesToListen) {
  Ground();
  GameObject* stone = Body("Stone", {0, 0.5f}, T::Dynamic);
  Box(stone);
  GetParam().before();
  Steps(20);
  ASSERT_TRUE(TakeLines().empty());
  GetParam().listen(stone);
  Steps(200);
  EXPECT_GE(Count(TakeLines(), GetParam().line), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, QuietPile,
    testing::Values(ListenerCase{"ListenerAdded", [] {}, [](GameObject* stone) { stone->AddComponent<ContactLog>(); },
                                 "Stone>CollisionStay>Ground"},
                    ListenerCase{"ListeningBodyLands",
                                 [] {
                                   GameObject* ball = GameObject::Create("Ball");
                                   ball->transform().SetPosition({5, 15, 0});
                                   ball->AddComponent<Rigidbody2D>();
                                   ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
                                   ball->AddComponent<ContactLog>();
                                 },
                                 [](GameObject*) {}, "Ball>CollisionStay>Ground"}),
    [](const auto& info) { return std::string(info.param.name); });

// Queries in one frame, with moves by code between them, each see the world as it is then.
TEST_F(PhysicsTest, EachQuerySeesTheMovesMadeSinceTheLastOne) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* o = Body("O", {0, 0}, T::Static, parent);
  Box(o);
  EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
  parent->transform().SetPosition({4, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "moved with its parent";
  EXPECT_NE(Physics2D::OverlapPoint({4, 0}), nullptr);
  parent->transform().SetLocalScale({3, 1, 1});
  EXPECT_NE(Physics2D::OverlapPoint({5.2f, 0}), nullptr) << "widened with its parent";
  int enemy = Layers::NameToLayer("Enemy");
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, Layers::Mask(enemy)), nullptr);
  o->SetLayer(enemy);
  EXPECT_NE(Physics2D::OverlapPoint({4, 0}, Layers::Mask(enemy)), nullptr) << "found on its new layer";
  o->transform().SetLocalPosition({-10, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, Layers::Mask(enemy)), nullptr) << "moved on its own";
  EXPECT_NE(Physics2D::OverlapPoint({4 - 30, 0}, Layers::Mask(enemy)), nullptr);
}

}  // namespace
}  // namespace physics_test
