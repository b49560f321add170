/*
 * Opens the home lock on the first click it accepts, then either runs the attached event or fades
 * the menu sounds and loads the next scene. busy_ starts true and holds off presses and clicks
 * until the timer from Start clears it, while closed_ lets the way out run once.
 */
#include "menus/home.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/sound_names.hpp"
#include "core/detection.hpp"
#include "menus/lock_art.hpp"
#include "menus/menu_audio.hpp"

namespace dino {

void Home::Start() {
  if (auto* unlock = _UnlockSprite.get()) unlock->transform().SetLocalScale({0, 0, 1});
  Detection::PlaceOnWideScreen(&gameObject(), WideScreenElement::Home);
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1.0f, this, [this] { busy_ = false; });
  engine::Handle<Home> self(this);
  HookLockButton(
      gameObject(),
      [self](bool down) {
        if (self) self->OnPressed(down);
      },
      [self] {
        if (self) self->OnClicked();
      });
}

void Home::OnPressed(bool down) {
  if (busy_) return;
  PressLockArt(Visible(), down);
}

void Home::OnClicked() {
  if (busy_) return;
  busy_ = true;
  MgrTool* tool = App::GetTool();
  if (tool) tool->DelayCall(0.5f, this, [this] { busy_ = false; });
  if (!closed_) return;
  closed_ = false;
  OpenLockArt(_LockSprite.get(), _UnlockSprite.get());
  // Entries in _Event replace the whole default exit: no back sound, no fade and no scene load.
  if (!_Event.empty()) {
    _Event.Invoke();
    return;
  }
  if (MgrAudio* audio = App::GetAudio()) audio->PlayEffect(SoundNames::button_back, 1);
  // The default fade time equals the 1.5 s given to LoadScene below.
  FadeOutMenuSounds({SoundNames::bgm_role, SoundNames::amb_menu_loop});
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(_NextLevel, 1.5f, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
}

}  // namespace dino
