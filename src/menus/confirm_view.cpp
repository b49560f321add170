/*
 * Stops game time when the view starts and restores it when the view is closed, confirmed or
 * destroyed. `paused_` records that this view holds the pause, so Resume acts once however many of
 * these paths run.
 */
#include "menus/confirm_view.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_level.hpp"
#include "core/sound_names.hpp"
#include "engine/time/time.hpp"
#include "menus/side_button.hpp"

namespace dino {

ConfirmView* ConfirmView::Open() {
  auto views = engine::FindObjectsOfType<ConfirmView>();
  return views.empty() ? nullptr : views.front();
}

void ConfirmView::Start() {
  bool chinese = false;
  // Traditional Chinese gets the English art here, since just `Chinese` is tested for.
  if (MgrLanguage* lang = App::GetLanguage()) chinese = lang->GetLanguage() == LanguageType::Chinese;
  if (auto* o = _English.get()) o->SetActive(!chinese);
  if (auto* o = _Chinese.get()) o->SetActive(chinese);
  engine::Time::timeScale = 0;
  paused_ = true;
  engine::Handle<ConfirmView> self(this);
  if (auto* b = _CloseButton.get())
    b->onClick.Add([self](engine::UIButton&) {
      if (self) self->Close();
    });
  if (auto* b = _ConfirmButton.get())
    b->onClick.Add([self](engine::UIButton&) {
      if (self) self->Confirm();
    });
}

void ConfirmView::Resume() {
  // Close and Confirm resume first and destroy after, so the later call from OnDestroy stops here
  // and cannot undo a time scale set in between.
  if (!paused_) return;
  paused_ = false;
  engine::Time::timeScale = 1;
}

// A scene change that takes the view away must not leave the game frozen.
void ConfirmView::OnDestroy() { Resume(); }

void ConfirmView::Close() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press);
  Resume();
  engine::Destroy(&gameObject());
}

void ConfirmView::Confirm() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press);
  // Time runs again before the load is asked for, so the scene change is not requested with the
  // time scale at 0.
  Resume();
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(_BackLevelName, 0, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
  engine::Destroy(&gameObject());
}

}  // namespace dino
