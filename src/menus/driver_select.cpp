/*
 * Runs the driver screen: Start slides in the play button, its arrival selects the stored driver,
 * and icon taps select others. Select swaps the character on the stand and marks the icons, of
 * which the chosen one stores its id. Pressing play freezes the choice, fades the menu sounds and
 * loads the car or the boat scene.
 */
#include "menus/driver_select.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "core/sound_names.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/menu_audio.hpp"
#include "menus/play_button.hpp"

namespace dino {

void DriverSelect::Start() {
  // Runs on track 1, apart from the close, open and loop animations that Select plays on track 0.
  if (engine::SkeletonAnimation* base = baseSkeleton.get()) base->AddAnimation(1, base0, true);
  if (engine::GameObject* btn = playerBtn.get())
    if (auto* button = btn->GetComponent<engine::UIButton>()) {
      engine::Handle<DriverSelect> self(this);
      button->onClick.Add([self](engine::UIButton&) {
        if (self) self->OnPlayPressed();
      });
    }
  if (MgrAudio* audio = App::GetAudio()) {
    audio->Play(SoundNames::anm_role_button);
    audio->Play(SoundNames::bgm_role, true);
    audio->Play(SoundNames::amb_menu_loop, true);
  }
  engine::Handle<DriverSelect> self(this);
  PlayButton::SlideIn(playerBtn.get(), engine::RotateMode::Full, [self] {
    if (self) self->Arrived();
  });
}

void DriverSelect::Arrived() {
  PlayButton::Breathe(btnPic.get(), ringPic.get(), true);
  Select(StoredDriverIndex());
}

int DriverSelect::StoredDriverIndex() const {
  int count = static_cast<int>(driverIcons.size());
  // Stored drivers count from 1, so driver 3 is position 2. With just two icons that position does
  // not exist and 0 is used instead.
  int index = SavedKeys::HasDriver() ? SavedKeys::Driver() - 1 : kFirstVisitDriver;
  return index < count ? index : 0;
}

void DriverSelect::Select(int index) {
  // Once play is pressed the choice is frozen, and a second tap on the chosen icon does not
  // restart the change.
  if (playPressed || index == selectedIndex || index < 0 || index >= static_cast<int>(driverIcons.size())) return;
  characterTween.Kill();
  selectedIndex = index;
  engine::GameObject* stand = character.get();
  // At zero scale the stand hides the swap of characters below; the tween at the end grows it
  // back.
  if (stand) stand->transform().SetLocalScale({0, 0, 0});
  if (BaseHalo* h = halo.get()) h->Play();
  engine::SkeletonAnimation* base = baseSkeleton.get();
  if (base) base->SetAnimation(0, close, false);
  for (auto& icon : driverIcons)
    if (DriverIcon* i = icon.get()) i->SetChosen(i->index == index);
  for (std::size_t i = 0; i < characters.size(); ++i)
    if (engine::GameObject* c = characters[i].get()) c->SetActive(static_cast<int>(i) == index);
  if (base) {
    // Queued behind the closing animation set above, so the base closes, opens and then loops.
    base->AddAnimation(0, open, false);
    base->AddAnimation(0, loop, true);
  }
  if (stand) characterTween = engine::tweens::Scale(stand, 1.0f, 0.5f);
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::anm_scale_role, 1, 1, false);
}

void DriverSelect::OnPlayPressed() {
  if (selectedIndex < 0) return;
  if (MgrTool* tool = App::GetTool()) tool->PunchButton(playerBtn.get());
  playPressed = true;
  if (DriverIcon* icon = driverIcons[static_cast<std::size_t>(selectedIndex)].get()) icon->Celebrate();
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::button_done);
  FadeOutMenuSounds({SoundNames::bgm_role, SoundNames::amb_menu_loop});
  bool boat = SavedKeys::BoatChosen();
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(boat ? kBoatScene : kCarScene, 1.5f, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
  // From here a second press returns at the first check, and `playPressed` stops Select from
  // setting the index again. The reset comes last because the celebration above still needs the
  // index.
  selectedIndex = -1;
}

}  // namespace dino
