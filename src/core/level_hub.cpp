#include "core/level_hub.hpp"

namespace dino {

namespace {
struct Registration {
  engine::Handle<engine::Component> owner;
  LevelHub* hub = nullptr;  // read only while owner resolves: they are one object
};
Registration& Registered() {
  static Registration r;
  return r;
}
}  // namespace

LevelHub* LevelHub::Current() {
  Registration& r = Registered();
  return r.owner ? r.hub : nullptr;
}

void LevelHub::RegisterAsCurrent(engine::Component& self) {
  Registered() = {engine::Handle<engine::Component>(&self), this};
}

void LevelHub::UnregisterAsCurrent() {
  Registration& r = Registered();
  if (r.hub == this) r = {};
}

}  // namespace dino
