/*
 * Runs the finish screen of a level, from the reward to the way out. Show reveals the pictures,
 * saves the unlocked dinosaurs and swaps the level's sound for the victory music. A second later
 * the voices play and tapping is enabled. A tap or the timeout in Update then goes through Leave,
 * which loads the return scene.
 */
#include "level/finish_ui.hpp"

#include "core/app.hpp"
#include "level/bgm_group.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/widget.hpp"
#include "level/game_controller.hpp"
#include "level/level_controller.hpp"

namespace dino {

void FinishUI::Describe(engine::Fields<FinishUI>& f) {
  f.Add("mask", &FinishUI::mask).Add("congratulation", &FinishUI::congratulation).Add("drivers", &FinishUI::drivers);
  f.Add("unlockDinasour", &FinishUI::unlockDinasour).Add("victoryDinoAudios", &FinishUI::victoryDinoAudios);
  f.Add("victoryAudios", &FinishUI::victoryAudios);
}

void FinishUI::Awake() {
  OnMessage("OnFinishTap", [this](const std::any&) { OnFinishTap(); });
}

void FinishUI::SetTapMessage(const std::string& message) {
  if (engine::TapRecognizer* tap = tapRecognizer.get()) tap->message = message;
}

void FinishUI::Show() {
  if (engine::Widget* m = mask.get()) {
    m->color = {1, 1, 1, 0};
    engine::tweens::Value(m, [m] { return m->color; }, [m](engine::Color c) { m->color = c; },
                          engine::Color{1, 1, 1, 1}, 0.5f);
  }
  tapRecognizer = GetComponent<engine::TapRecognizer>();
  // Taps must not leave the screen yet; PlayVictoryVoices sets the real message.
  SetTapMessage("");
  gameController = GameController::Find();
  driverIndex = SavedKeys::Driver();

  gameObject().SetActive(true);
  if (engine::GameObject* banner = congratulation.get()) banner->SetActive(true);
  // Driver numbers start at 1 and the list at 0, so driver 2 shows drivers[1] and hides the
  // others.
  for (std::size_t i = 0; i < drivers.size(); ++i)
    if (engine::GameObject* d = drivers[i].get()) d->SetActive(static_cast<int>(i) + 1 == driverIndex);

  // Committed together and at once: the book keeps all of them even if the game is closed right now.
  SavedKeys::Together([this] {
    for (int n : unlockDinasour) SavedKeys::UnlockDinosaur(n);
  });

  MgrAudio* audio = App::GetAudio();
  // Has to come before the victory music starts, or it would stop that as well.
  if (audio) audio->StopAllSounds(false, false);
  GameController* game = gameController.get();
  LevelController* level = game ? game->GetLevel() : nullptr;
  if (BgmGroup* group = level ? level->bgmGroup.get() : nullptr) group->FadeOut();
  if (audio) audio->PlaySound("bgm_victory", false, 1, 1, nullptr, false);
  if (MgrPrefab* prefab = App::GetPrefab()) prefab->RequestReview();
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1, this, [this] { PlayVictoryVoices(); });
}

void FinishUI::PlayVictoryVoices() {
  if (MgrAudio* audio = App::GetAudio()) {
    if (!victoryDinoAudios.empty()) audio->PlaySound(victoryDinoAudios, false, 1, 1, nullptr, false);
    // A driverIndex of 0 wraps to a huge unsigned value, which fails the bounds check, so no
    // driver line plays.
    std::size_t line = static_cast<std::size_t>(driverIndex - 1);
    if (line < victoryAudios.size()) audio->PlaySound(victoryAudios[line], false, 0.75f, 1, nullptr, false);
  }
  // If the screen is already leaving by now, tapping stays disabled.
  if (!leaving) SetTapMessage("OnFinishTap");
}

void FinishUI::Update() {
  elapsed += engine::Time::delta;
  if (elapsed < kLeaveSeconds) return;
  // Set far below zero so that the following frames don't call Leave again while the scene loads.
  elapsed = -999;
  Leave();
}

void FinishUI::OnFinishTap() {
  if (leaving) return;
  SetTapMessage("");
  Leave();
}

void FinishUI::Leave() {
  // Set before the load is requested, so that a further tap returns early in OnFinishTap.
  leaving = true;
  if (MgrLevel* levels = App::GetLevelManager())
    levels->LoadScene(kReturnScene, 0.1f, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
}

}  // namespace dino
