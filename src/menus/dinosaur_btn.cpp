/*
 * Turns a tap on a dinosaur's button into a choice in the book. The book calls SetUnlocked to set
 * the button's look; OnClick picks its sound by that state, then has the book select the dinosaur
 * and store the choice, locked or not.
 */
#include "menus/dinosaur_btn.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "core/sound_names.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/dinosaur_select.hpp"

namespace dino {

void DinosaurBtn::Start() {
  if (auto* button = GetComponent<engine::UIButton>()) {
    engine::Handle<DinosaurBtn> self(this);
    button->onClick.Add([self](engine::UIButton&) {
      if (self) self->OnClick();
    });
  }
}

bool DinosaurBtn::LevelBuilt() const {
  return levelName.empty() || engine::SceneManager::Get().SceneExists(levelName);
}

void DinosaurBtn::SetUnlocked(bool unlocked) {
  isUnlocked = unlocked;
  if (auto* o = lightBackground.get()) o->SetActive(unlocked);
  if (auto* o = lightFrame.get()) o->SetActive(unlocked);
  if (auto* o = lockFrame.get()) o->SetActive(!unlocked);
  engine::UISprite* pic = icon.get();
  if (!pic) return;
  // The picture's own colour is kept on the first call only; a later call could find the grey
  // there and keep that instead.
  if (!iconColorKept_) {
    iconColor_ = pic->color;
    iconColorKept_ = true;
  }
  pic->color = unlocked ? iconColor_ : color;
}

void DinosaurBtn::OnClick() {
  if (MgrAudio* audio = App::GetAudio())
    audio->PlayMulti(isUnlocked ? SoundNames::button_dino_card : SoundNames::ui_button_lock, 1, 1, false);
  DinosaurSelect* book = ds.get();
  if (!book) return;
  // Compared before SelectDinosaur changes `currentIndex`; afterwards the two would be equal and
  // the button would not punch.
  if (book->currentIndex != index)
    if (MgrTool* tool = App::GetTool()) tool->PunchButton(&gameObject());
  book->SelectDinosaur(index);
  book->SaveBookPosition();
}

}  // namespace dino
