/*
 * Puts a button on its own UI root and, when clicked, runs the circular fade on the chosen
 * camera's object.
 */
#include "core/fade_test.hpp"

#include "engine/object/game_object.hpp"
#include "core/scene_fade_in_out.hpp"

namespace dino {

void FadeTest::Awake() {
  engine::UIRoot* root = pixel_ui::MakeRoot("FadeTest UI", &gameObject(), 2000002);  // over the console
  root_ = root;
  button_ = pixel_ui::MakeButton(&root->gameObject(), "Test", "Test", 0);
  // The handler captures this, so the button must not outlive the component; OnDestroy destroys
  // the root that holds it.
  button_.button->onClick.Add([this](engine::UIButton&) { Test(); });
}

void FadeTest::OnDestroy() {
  if (engine::UIRoot* root = root_.get()) engine::Destroy(&root->gameObject());
}

void FadeTest::LateUpdate() {
  pixel_ui::Sync(root_.get());
  if (button_.object && root_) pixel_ui::PlaceButton(button_, {10, 10, 100, 40}, 20);
}

void FadeTest::Test() {
  engine::Camera* cam = UiCamera.get();
  if (!cam) return;
  auto* fade = cam->gameObject().GetOrAddComponent<SceneFadeInOut>();
  fade->SetCameraEffect(true);
  fade->Play();
}

}  // namespace dino
