/*
 * Lets physics tests build a small world in a few calls and keeps a record of the contacts it
 * produces. A test makes bodies, boxes and a ground, puts a ContactLog on the objects to watch,
 * runs fixed steps, then takes the recorded lines and counts them. The lines sit in one static
 * list shared by all the logs, so SetUp empties it before each test.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/engine_fixture.hpp"

namespace physics_test {

using namespace engine;

/// Writes each contact hook it receives as "self>Hook>other".
class ContactLog : public Component {
public:
  // The list is a function-local static, so lines outlive the objects that wrote them and keep the
  // order of hooks across objects.
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  void Say(const char* hook, const GameObject& other) {
    Lines().push_back(gameObject().name() + ">" + hook + ">" + other.name());
  }
  void OnCollisionEnter2D(const Collision2D& c) override { Say("CollisionEnter", *c.gameObject); }
  void OnCollisionStay2D(const Collision2D& c) override { Say("CollisionStay", *c.gameObject); }
  void OnCollisionExit2D(const Collision2D& c) override { Say("CollisionExit", *c.gameObject); }
  void OnTriggerEnter2D(Collider2D& c) override { Say("TriggerEnter", c.gameObject()); }
  void OnTriggerStay2D(Collider2D& c) override { Say("TriggerStay", c.gameObject()); }
  void OnTriggerExit2D(Collider2D& c) override { Say("TriggerExit", c.gameObject()); }
};

class PhysicsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    ContactLog::Lines().clear();
  }
  /// An object with a body of that type (none for Static: a lone static collider).
  GameObject* Body(const std::string& name, Vec2 at, RigidbodyType2D type, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetPosition({at, 0});
    if (type != RigidbodyType2D::Static) o->AddComponent<Rigidbody2D>()->SetBodyType(type);
    return o;
  }
  BoxCollider2D* Box(GameObject* o, Vec2 size = {1, 1}, bool trigger = false) {
    auto* b = o->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    b->SetTrigger(trigger);
    return b;
  }
  /// A long flat ground with its top at y = 0.
  GameObject* Ground(float friction = 0.6f) {
    GameObject* g = GameObject::Create("Ground");
    auto* chain = g->AddComponent<ChainCollider2D>();
    chain->SetPoints({{200, 0}, {-200, 0}});
    chain->SetMaterial({friction, 0});
    return g;
  }
  /// Fixed steps of 0.02 s (headless frames are 1/60 s).
  void Steps(int n) { Frames(n * 6 / 5 + (n * 6 % 5 ? 1 : 0)); }
  // Moves the lines out and leaves the list empty, so the next call returns only what was heard
  // since this one.
  std::vector<std::string> TakeLines() { return std::exchange(ContactLog::Lines(), {}); }
  // Matches whole lines only: with "a>CollisionEnter>b" and "b>CollisionEnter>a" in the list,
  // asking for the first gives 1, as the line also tells which side heard the hook.
  static int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
};

}  // namespace physics_test
