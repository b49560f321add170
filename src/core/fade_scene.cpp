/*
 * Fades the screen through a lazily created object holding a UI root, a veil child and this
 * component. The static calls only set a starting alpha and a direction; LateUpdate does the
 * movement and copies the colour to the veil.
 */
#include "core/fade_scene.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_veil.hpp"

namespace dino {
namespace {
// Once the instance is destroyed the handle yields null, and Instance builds another.
engine::Handle<FadeScene> gInstance;
}

FadeScene* FadeScene::Instance() {
  if (FadeScene* f = gInstance.get()) return f;
  engine::GameObject* obj = engine::GameObject::Create("Fade Scene");
  engine::DontDestroyOnLoad(obj);
  // Its own UI root, drawn over every other one.
  auto* root = obj->AddComponent<engine::UIRoot>();
  root->order = 1000000;
  root->inputEnabled = false;
  engine::GameObject* veil = engine::GameObject::Create("Veil", obj);
  veil->AddComponent<engine::UIVeil>();
  gInstance = obj->AddComponent<FadeScene>();
  return gInstance.get();
}

void FadeScene::FadeToWhite() {
  FadeScene* f = Instance();
  f->alpha_ = 0;
  f->direction_ = 1;
}

void FadeScene::FadeFromWhite() {
  FadeScene* f = Instance();
  f->alpha_ = 1;
  f->direction_ = -1;
}

void FadeScene::LateUpdate() {
  // At 0.05 s per frame alpha moves by 0.15.
  alpha_ = std::clamp(alpha_ + direction_ * 3.0f * engine::Time::delta, 0.0f, 1.0f);
  if (engine::GameObject* veilObject = gameObject().FindChild("Veil"))
    if (auto* veil = veilObject->GetComponent<engine::UIVeil>()) veil->color = colour();
}

}  // namespace dino
