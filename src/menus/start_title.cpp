/*
 * Hides the logo and locks the button, then a timed routine reveals both and finally loads the
 * title, unless a press has asked for it sooner.
 */
#include "menus/start_title.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/sound_names.hpp"

namespace dino {

void StartTitle::LoadTitle(float delay) {
  // A second request while the first is under way is refused by the loader.
  if (MgrLevel* level = App::GetLevelManager()) level->LoadScene(kNextScene, delay, SceneLoadType::StreamFadeAsync, true, true);
}

void StartTitle::Start() {
  if (engine::UIButton* b = button.get()) {
    b->SetInteractive(false);
    // LoadTitle is static, so the handler holds no reference to this component.
    b->onClick.Add([](engine::UIButton&) { LoadTitle(0.3f); });
  }
  for (auto* logo : {small.get(), big.get()})
    if (logo) logo->gameObject().SetActive(false);
  StartRoutine(LogoRoutine());
}

engine::Routine StartTitle::LogoRoutine() {
  // Seconds after Start: 1 the logo and sound, 2 the button goes live, 7 the title is requested.
  co_await engine::Seconds{1};
  for (auto* logo : {small.get(), big.get()}) {
    if (!logo) continue;
    logo->gameObject().SetActive(true);
    logo->SetAnimation(0, animName, false);
  }
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::game_intro);
  co_await engine::Seconds{1};
  if (engine::UIButton* b = button.get()) b->SetInteractive(true);
  co_await engine::Seconds{5};
  LoadTitle(0);
}

}  // namespace dino
