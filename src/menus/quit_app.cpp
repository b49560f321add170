/*
 * Polls the back key each frame and turns a press into a confirm view, a quit, or an event or
 * scene change, as _BackType says.
 */
#include "menus/quit_app.hpp"

#include "core/app.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/ui_root.hpp"
#include "menus/confirm_view.hpp"
#include "menus/menu_create.hpp"

namespace dino {

void QuitApp::Update() {
  if (engine::Platform::backPressed()) Back();
}

void QuitApp::Back() {
  switch (_BackType) {
    case BackType::EXP: {
      // While a confirm view is open, another press adds no second one.
      if (ConfirmView::Open()) return;
      engine::UIRoot* root = engine::ui::FindRoot();
      if (!root) return;
      engine::GameObject* parent = &root->gameObject();
      // Copied so that the callback needs nothing from this component.
      std::string back = LevelName;
      CreateMenuObject(parent, kConfirmView, [parent, back](engine::GameObject* view) {
        view->SetLayer(parent->layer());
        if (auto* confirm = view->GetComponent<ConfirmView>()) confirm->_BackLevelName = back;
      });
      return;
    }
    case BackType::Quit: engine::Platform::Quit(); return;
    // Defult and Title both land here; a filled _Event replaces the scene load.
    default:
      if (!_Event.empty()) {
        _Event.Invoke();
        return;
      }
      if (MgrLevel* level = App::GetLevelManager()) level->LoadScene(LevelName, 0, _LoadType, true, true);
  }
}

}  // namespace dino
