/*
 * Runs the vehicle screens from the first automatic choice to the level load. SelectVehicle hides
 * the old preview and shows the new one, creating it the first time; the preview's callback then
 * stores the choice and unlocks the screen. Two flags hold the lock: switching bars a new
 * selection, and _isSwith must be true before an icon or the play button answers. A path that ends
 * a selection has to reset both, or the screen takes no more taps. Pressing play ends the
 * choosing, since playPressed is not cleared again here.
 */
#include "menus/vehicle_select.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "core/sound_names.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/menu_audio.hpp"
#include "menus/menu_create.hpp"
#include "menus/play_button.hpp"

namespace dino {

void VehicleSelect::Describe(engine::Fields<VehicleSelect>& f) {
  f.Add("isCar", &VehicleSelect::isCar).Add("open", &VehicleSelect::open).Add("close", &VehicleSelect::close);
  f.Add("bigBeam", &VehicleSelect::bigBeam);
  f.Add("smallBeams", &VehicleSelect::smallBeams).Add("smallLight", &VehicleSelect::smallLight);
  f.Add("playerBtn", &VehicleSelect::playerBtn).Add("btnPic", &VehicleSelect::btnPic).Add("ringPic", &VehicleSelect::ringPic);
  f.Add("vehicleIcons", &VehicleSelect::vehicleIcons).Add("edge", &VehicleSelect::edge);
  f.Add("vehicleNames", &VehicleSelect::vehicleNames).Add("vehiclePos", &VehicleSelect::vehiclePos);
  f.Add("vehicleparent", &VehicleSelect::vehicleparent).Add("_isSwith", &VehicleSelect::_isSwith);
  f.Add("index", &VehicleSelect::index);
}

const char* VehicleSelect::StartClip(int carIndex) {
  int last = static_cast<int>(kStartClips.size()) - 1;
  // With six clips, index 7 is held to 5 and gives car_start06, and -1 gives the first.
  return kStartClips[static_cast<std::size_t>(std::clamp(carIndex, 0, last))];
}

void VehicleSelect::Start() {
  // One empty slot for each icon. SelectVehicle takes the size of this list as its bound, so it
  // must be filled before the first call.
  previews.assign(vehicleIcons.size(), {});
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.1f, this, [this] {
      // Selecting comes before the highlight because SelectVehicle clears it from all icons. Taps
      // are let in last, once a vehicle is chosen.
      SelectVehicle(0);
      if (!vehicleIcons.empty())
        if (VehicleIcon* first = vehicleIcons[0].get()) first->Highlight(true);
      for (auto& icon : vehicleIcons)
        if (VehicleIcon* i = icon.get()) i->isActive = true;
    });
  if (engine::GameObject* btn = playerBtn.get())
    if (auto* button = btn->GetComponent<engine::UIButton>()) {
      engine::Handle<VehicleSelect> self(this);
      button->onClick.Add([self](engine::UIButton&) {
        if (self) self->OnPlayPressed();
      });
    }
  MgrAudio* audio = App::GetAudio();
  if (audio) audio->Play(SoundNames::anm_vh_button);
  engine::Handle<VehicleSelect> self(this);
  // A shortest-way turn to 360° is no turn at all: the vehicle screens' button only slides in.
  PlayButton::SlideIn(playerBtn.get(), engine::RotateMode::Shortest, [self] {
    if (self) PlayButton::Breathe(self->btnPic.get(), self->ringPic.get(), true);
  });
  if (audio) audio->Play(SoundNames::amb_menu_loop, true);
}

void VehicleSelect::ShowEdge(bool on) {
  if (engine::GameObject* e = edge.get()) e->SetActive(on);
}

void VehicleSelect::SelectVehicle(int i) {
  // Choosing the vehicle already on stage does nothing, so its preview isn't hidden and shown
  // again.
  if (playPressed || switching || i == index || i < 0 || i >= static_cast<int>(previews.size())) return;
  switching = true;
  hopTimer = 0;
  if (!isCar) ShowEdge(false);
  if (index >= 0)
    if (VehiclePrefab* previous = previews[static_cast<std::size_t>(index)].get()) previous->ShowPreview(false, nullptr);
  // Changed after the old preview is hidden, as the old index is what finds it.
  index = i;
  engine::Handle<VehicleSelect> self(this);
  if (VehiclePrefab* shown = previews[static_cast<std::size_t>(i)].get()) {
    shown->ShowPreview(true, [self, i] {
      if (self) self->Rearrived(i);
    });
  } else if (!CreatePreview(i)) {
    // Nothing will arrive: let the child choose again.
    switching = false;
    _isSwith = true;
  }
  // The open animation is queued behind close, so the beam shuts and opens once at each change of
  // vehicle.
  if (engine::SkeletonAnimation* beam = bigBeam.get()) {
    beam->SetAnimation(0, close, false);
    beam->AddAnimation(0, open, false);
  }
  if (!smallBeams.empty()) {
    for (auto& light : smallLight)
      if (engine::GameObject* l = light.get()) l->SetActive(true);
    for (auto& beam : smallBeams)
      if (engine::SkeletonAnimation* b = beam.get()) {
        b->SetAnimation(0, close, false);
        b->AddAnimation(0, open, false, 0.3f);
      }
  }
  for (auto& icon : vehicleIcons)
    if (VehicleIcon* v = icon.get()) v->Highlight(false);
}

bool VehicleSelect::CreatePreview(int i) {
  // The list of names can be shorter than the icon row; false makes SelectVehicle unlock the
  // screen.
  if (i >= static_cast<int>(vehicleNames.size())) {
    engine::Log::Warning("The vehicle screen names no preview for icon " + std::to_string(i));
    return false;
  }
  engine::Handle<VehicleSelect> self(this);
  return CreateMenuObject(vehicleparent.get(), vehicleNames[static_cast<std::size_t>(i)], [self, i](engine::GameObject* obj) {
    if (self) self->PreviewCreated(i, obj);
  });
}

void VehicleSelect::PreviewCreated(int i, engine::GameObject* obj) {
  auto* preview = obj->GetComponentInChildren<VehiclePrefab>(true);
  if (!preview) {
    engine::Log::Warning("The vehicle preview '" + obj->name() + "' has no VehiclePrefab");
    // No callback will come from an object without a preview, so the lock is lifted here. The slot
    // stays empty, and the next choice of this icon creates again.
    switching = false;
    _isSwith = true;
    return;
  }
  obj->transform().SetLocalScale({1, 1, 1});
  // Boats, and cars past the end of vehiclePos, keep the position they were created with.
  if (isCar && i < static_cast<int>(vehiclePos.size())) obj->transform().SetLocalPosition(vehiclePos[static_cast<std::size_t>(i)]);
  previews[static_cast<std::size_t>(i)] = preview;
  engine::Handle<VehicleSelect> self(this);
  preview->ShowPreview(true, [self, i] {
    if (self) self->FirstArrived(i);
  });
}

void VehicleSelect::StoreChoice(int i) {
  if (i < 0 || i >= static_cast<int>(vehicleIcons.size())) return;
  VehicleIcon* icon = vehicleIcons[static_cast<std::size_t>(i)].get();
  if (!icon) return;
  SavedKeys::SetVehicleId(isCar, icon->vehicleID);
  engine::Log::Info("CAR : " + icon->vehicleID);
}

void VehicleSelect::FirstArrived(int i) {
  StoreChoice(i);
  ShowEdge(true);
  // A new preview holds the lock for another half second; one shown again, in Rearrived, lets go
  // at once.
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.5f, this, [this] {
      switching = false;
      _isSwith = true;
    });
}

void VehicleSelect::Rearrived(int i) {
  StoreChoice(i);
  switching = false;
  _isSwith = true;
  ShowEdge(true);
}

void VehicleSelect::FixedUpdate() {
  if (!isCar || index < 0) return;
  // Time gathers until it reaches 5 seconds, and the step after that makes the chosen car hop. A
  // new selection sets it back to 0, so a fresh car isn't made to hop straight away.
  if (hopTimer < 5) {
    hopTimer += engine::Time::fixedDelta;
    return;
  }
  hopTimer = 0;
  if (VehiclePrefab* chosen = previews[static_cast<std::size_t>(index)].get()) chosen->Hop(nullptr);
}

void VehicleSelect::OnPlayPressed() {
  if (index < 0 || !_isSwith) return;
  for (auto& icon : vehicleIcons)
    if (VehicleIcon* v = icon.get()) v->isActive = false;
  if (MgrTool* tool = App::GetTool()) tool->PunchButton(playerBtn.get());
  playPressed = true;
  MgrAudio* audio = App::GetAudio();
  if (audio) {
    audio->Play(SoundNames::button_done);
    const char* engineClip = isCar ? StartClip(index) : SoundNames::submarine_engine;
    if (engine::AudioSource* s = audio->Play(engineClip))
      FadeVolume(s, 0, 2.0f);
  }
  FadeOutMenuSounds({SoundNames::amb_menu_loop});
  std::string level = SavedKeys::LevelId();
  bool toLevel = !level.empty();
  // A stored level is entered directly; without one the map scene loads.
  if (MgrLevel* levels = App::GetLevelManager())
    levels->LoadScene(toLevel ? level : kMapScene, 1.5f,
                      toLevel ? SceneLoadType::LoadingCacheStreamFadeInAsync : SceneLoadType::LoadingCacheStreamFadeAsync,
                      true, true);
  engine::Log::Info("select car over: car : " + SavedKeys::VehicleId(isCar));
  // Comes last because the start clip above needs the index. With -1, FixedUpdate makes no more
  // hops and another press of play is ignored.
  index = -1;
}

}  // namespace dino
