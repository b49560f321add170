/*
 * Plays the title sound and shows one of two language skeletons, its intro followed by a loop.
 */
#include "menus/title_anim.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_language.hpp"
#include "core/sound_names.hpp"

namespace dino {

void TitleAnim::Start() {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::anm_title);
  MgrLanguage* language = App::GetLanguage();
  // A missing language manager, or any language value but 0, selects the English skeleton.
  bool english = !language || static_cast<int>(language->GetLanguage()) != 0;
  engine::SkeletonAnimation* shown = english ? enSkeleton.get() : chSkeleton.get();
  engine::SkeletonAnimation* hidden = english ? chSkeleton.get() : enSkeleton.get();
  if (hidden) hidden->gameObject().SetActive(false);
  if (!shown) return;
  shown->gameObject().SetActive(true);
  shown->SetAnimation(0, startAnim, false);
  // Queued on the same track, so it follows the intro.
  shown->AddAnimation(0, loopAnim, true);
}

}  // namespace dino
