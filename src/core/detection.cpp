/*
 * Repositions menu objects only when the screen's aspect is above 2, using a fixed local x per
 * element.
 */
#include "core/detection.hpp"

#include "engine/platform/platform.hpp"

namespace dino {

bool Detection::IsWideScreen() { return engine::Platform::aspect() > 2.0f; }

void Detection::RunOnWideScreen(const std::function<void()>& action) {
  if (action && IsWideScreen()) action();
}

void Detection::PlaceOnWideScreen(engine::GameObject* object, WideScreenElement element) {
  if (!object || !IsWideScreen()) return;
  float x;
  switch (element) {
    case WideScreenElement::Home: x = 50; break;
    case WideScreenElement::Ad: x = -170; break;
    case WideScreenElement::AdClose: x = -432.3f; break;
    case WideScreenElement::Rate: x = -3.5f; break;
    // None and unknown values leave the object untouched, which also means x is set whenever the
    // code below runs.
    default: return;
  }
  auto p = object->transform().localPosition();
  p.x = x;
  object->transform().SetLocalPosition(p);
}

}  // namespace dino
