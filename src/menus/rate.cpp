/*
 * Sets up the rating button and answers its click with a wobble, a sound and the store link, at
 * most once per half second.
 */
#include "menus/rate.hpp"

#include "core/app.hpp"
#include "core/detection.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_tool.hpp"
#include "core/sound_names.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/grown_up_link.hpp"
#include "menus/side_button.hpp"

namespace dino {

void Rate::Start() {
  PlaceSideButton(_OK.get(), {-325, -49});
  ShowLanguageArt(_Chinese.get(), _English.get());
  engine::Handle<Rate> self(this);
  OnButtonClick(_OK.get(), [self] {
    if (self) self->OnClick();
  });
}

void Rate::OnClick() {
  if (!armed_) return;
  // Cleared before the link opens, so a quick second tap returns at the check above.
  armed_ = false;
  if (MgrTool* tool = App::GetTool()) {
    tool->DelayCall(0.5f, this, [this] { armed_ = true; });
    tool->WobbleButton(_OK.get());
  }
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press);
  // Without an App there is no address, so only the effects run.
  if (App* app = App::GetInstance()) OpenLinkBehindKidLock(app->RateUrl());
}

}  // namespace dino
