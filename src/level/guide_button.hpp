#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The guide sign at the screen's bottom-right corner: fades in when the scene starts and goes away
/// once the player's vehicle reaches `disappearTrigger`.
class GuideButton : public engine::Component {
public:
  engine::Handle<engine::GameObject> disappearTrigger;

  static void Describe(engine::Fields<GuideButton>& f) { f.Add("disappearTrigger", &GuideButton::disappearTrigger); }

  void Awake() override;
  void Start() override;

private:
  void OnReached();
  bool gone_ = false;
};

}  // namespace dino
