/*
 * Helpers shared by the side buttons: placement, language art, click hooks and opening a view.
 * They tolerate missing objects and managers, so callers can pass unset handles straight in.
 */
#include "menus/side_button.hpp"

#include "core/app.hpp"
#include "core/detection.hpp"
#include "core/mgr_language.hpp"
#include "engine/ui/ui_button.hpp"

namespace dino {

void PlaceSideButton(engine::GameObject* button, engine::Vec2 wideLocal) {
  if (!button) return;
  Detection::RunOnWideScreen([button, wideLocal] {
    // Only x and y are given, so the depth is read back and kept.
    float z = button->transform().localPosition().z;
    button->transform().SetLocalPosition({wideLocal.x, wideLocal.y, z});
  });
}

void ShowLanguageArt(engine::GameObject* chinese, engine::GameObject* english) {
  // Without a language manager the English art is shown.
  bool cn = false;
  if (MgrLanguage* lang = App::GetLanguage()) cn = lang->GetLanguage() == LanguageType::Chinese;
  if (chinese) chinese->SetActive(cn);
  if (english) english->SetActive(!cn);
}

bool OnButtonClick(engine::GameObject* object, std::function<void()> onClick) {
  auto* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
  if (!button) return false;
  // Handlers are added, not replaced, so hooking the same object twice runs both on a click.
  button->onClick.Add([onClick = std::move(onClick)](engine::UIButton&) { onClick(); });
  return true;
}

}  // namespace dino

#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "core/sound_names.hpp"
#include "engine/ui/ui_root.hpp"
#include "menus/menu_create.hpp"

namespace dino {

// The press effects come first and run even when no UI root is found and no view can open.
void OpenSideView(engine::GameObject* center, const char* english, const char* chinese) {
  if (MgrTool* tool = App::GetTool()) tool->PunchButton(center);
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press);
  engine::UIRoot* root = engine::ui::FindRoot();
  if (!root) return;
  bool cn = false;
  if (MgrLanguage* lang = App::GetLanguage()) cn = lang->GetLanguage() == LanguageType::Chinese;
  engine::GameObject* parent = &root->gameObject();
  // The new view takes its parent's layer, so it is drawn with the rest of the UI.
  CreateMenuObject(parent, cn ? chinese : english, [parent](engine::GameObject* view) { view->SetLayer(parent->layer()); });
}

}  // namespace dino
