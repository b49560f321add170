#pragma once
#include "core/pixel_ui.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/render/camera.hpp"

namespace dino {

/// A "Test" button in the top-left corner of a test scene that plays the circular fade on UiCamera.
class FadeTest : public engine::Component {
public:
  engine::Handle<engine::Camera> UiCamera;

  static void Describe(engine::Fields<FadeTest>& f) { f.Add("UiCamera", &FadeTest::UiCamera); }

  /// What the button does.
  void Test();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  const pixel_ui::Button& button() const { return button_; }

private:
  engine::Handle<engine::UIRoot> root_;
  pixel_ui::Button button_;
};

}  // namespace dino
