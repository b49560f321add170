#include "core/visible_event.hpp"

#include "engine/object/game_object.hpp"
#include "engine/platform/platform.hpp"

namespace dino {

VisibleEvent* VisibleEvent::Get(engine::GameObject* object) {
  return object ? object->GetOrAddComponent<VisibleEvent>() : nullptr;
}

bool VisibleEvent::Quitting() {
  // Everything goes out of view as the game shuts down; subscribers must not hear that.
  if (engine::Platform::quitRequested()) SetEnabled(false);
  return !enabled();
}

void VisibleEvent::OnBecameVisible() {
  if (!Quitting()) Event_BecameVisible.Raise();
}

void VisibleEvent::OnBecameInvisible() {
  if (!Quitting()) Event_BecameInvisible.Raise();
}

}  // namespace dino
