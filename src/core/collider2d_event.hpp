#pragma once
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// Relays the contacts and trigger crossings of the object it sits on to subscribers, so a component
/// can react to another object's collider without a script of its own there.
class Collider2DEvent : public engine::Component {
public:
  using CollisionEventHandler = engine::Event<engine::GameObject*, const engine::Collision2D&>;
  using TriggerEventHandler = engine::Event<engine::GameObject*, engine::Collider2D&>;

  CollisionEventHandler Event_ColliderEnter2D, Event_ColliderStay2D, Event_ColliderExit2D;
  TriggerEventHandler Event_TriggerEnter2D, Event_TriggerStay2D, Event_TriggerExit2D;

  /// The object's relay, added when it has none.
  static Collider2DEvent* Get(engine::GameObject* object) { return object->GetOrAddComponent<Collider2DEvent>(); }

  void OnCollisionEnter2D(const engine::Collision2D& c) override { Event_ColliderEnter2D.Raise(&gameObject(), c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { Event_ColliderStay2D.Raise(&gameObject(), c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Event_ColliderExit2D.Raise(&gameObject(), c); }
  void OnTriggerEnter2D(engine::Collider2D& other) override { Event_TriggerEnter2D.Raise(&gameObject(), other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Event_TriggerStay2D.Raise(&gameObject(), other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Event_TriggerExit2D.Raise(&gameObject(), other); }
};

}  // namespace dino
