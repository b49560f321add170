/*
 * Places the sign, fades it in, and fades it out when an object tagged Player enters the trigger;
 * the trigger is switched off at that moment and the sign half a second later, when its fade has
 * ended.
 */
#include "level/guide_button.hpp"

#include "core/app.hpp"
#include "core/collider2d_event.hpp"
#include "core/mgr_tool.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "level/ui_tweener.hpp"
#include "core/detection.hpp"

namespace dino {

void GuideButton::Awake() {
  if (engine::Camera* camera = engine::Camera::Main()) {
    // The screen's bottom-right corner at the camera's distance from the play plane.
    float distance = -camera->transform().position().z;
    engine::Vec3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Platform::screenWidth()), static_cast<float>(engine::Platform::screenHeight()),
         distance});
    transform().SetPosition(corner + engine::Vec3{-2.2f, 2, 0});
  }
  // Has to come after the corner placement, since on a wide screen this fixed local position
  // replaces it.
  Detection::IfWideScreen([this] { transform().SetLocalPosition({13.5f, -5.1f, 10}); });
}

void GuideButton::Start() {
  ui_fades::SetAlphaAll(&gameObject(), 0);
  ui_fades::FadeAll(&gameObject(), 1, 0.5f);
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
  engine::GameObject* trigger = disappearTrigger.get();
  // Without a trigger nothing here hides the sign.
  if (!trigger) return;
  engine::Handle<GuideButton> self(this);
  Collider2DEvent::Get(trigger)->Event_TriggerEnter2D.Add([self](engine::GameObject*, engine::Collider2D& other) {
    if (self && other.gameObject().CompareTag("Player")) self->OnReached();
  });
}

void GuideButton::OnReached() {
  // A second enter event must not start the fade and the delayed switch-off again.
  if (gone_) return;
  gone_ = true;
  if (auto* trigger = disappearTrigger.get()) trigger->SetActive(false);
  ui_fades::FadeAll(&gameObject(), 0, 0.5f);
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.5f, this, [this] { gameObject().SetActive(false); });
}

}  // namespace dino
