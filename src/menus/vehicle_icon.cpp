/*
 * Makes one icon of the vehicle row answer taps: a tap that passes the checks hands the icon's
 * index to the screen, which swaps the preview and stores the choice once it has arrived.
 */
#include "menus/vehicle_icon.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/vehicle_select.hpp"

namespace dino {

void VehicleIcon::Start() {
  if (engine::UISprite* picture = sr.get()) picture->color = engine::Color{1, 1, 1, 1};
  for (auto* light : {lightBackGround.get(), lightWalk.get()})
    if (light) light->SetActive(true);
  if (engine::GameObject* back = backLight.get()) back->SetActive(false);
  if (auto* button = GetComponent<engine::UIButton>()) {
    engine::Handle<VehicleIcon> self(this);
    button->onClick.Add([self](engine::UIButton&) {
      if (self) self->OnTap();
    });
  }
  // A choice is stored before any tap.
  if (index == 0)
    if (VehicleSelect* screen = vs.get()) SavedKeys::SetVehicleId(screen->isCar, vehicleID);
}

void VehicleIcon::Highlight(bool on) {
  transform().SetLocalScale(on ? engine::Vec3{1.1f, 1.1f, 1} : engine::Vec3{1, 1, 1});
  if (engine::GameObject* back = backLight.get()) back->SetActive(on);
}

void VehicleIcon::OnTap() {
  VehicleSelect* screen = vs.get();
  if (!screen || !screen->_isSwith || !isActive || screen->switching || index == screen->index) return;
  // Closed until the screen opens it again when the new preview has settled, so a second tap
  // meanwhile does nothing.
  screen->_isSwith = false;
  screen->SelectVehicle(index);
  // This has to follow SelectVehicle, which ends by taking the highlight off every icon, this one
  // included.
  Highlight(true);
  if (MgrTool* tool = App::GetTool()) tool->PunchButton(&gameObject());
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(vehicleClip, 1, 1, false);
}

}  // namespace dino
