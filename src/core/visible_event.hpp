#pragma once
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"

namespace dino {

/// Relays the moments the object's renderer comes into the view of some camera and leaves every one.
class VisibleEvent : public engine::Component {
public:
  engine::Event<> Event_BecameVisible;
  engine::Event<> Event_BecameInvisible;

  /// The object's VisibleEvent, added when it has none.
  static VisibleEvent* Get(engine::GameObject* object);

  void OnBecameVisible() override;
  void OnBecameInvisible() override;

private:
  bool Quitting();
};

}  // namespace dino
