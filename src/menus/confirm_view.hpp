#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/ui_button.hpp"

namespace dino {

/// "Leave the game?": pauses the game while open; confirming leaves for `_BackLevelName`.
class ConfirmView : public engine::Component {
public:
  std::string _BackLevelName = "title";
  engine::Handle<engine::UIButton> _CloseButton, _ConfirmButton;
  engine::Handle<engine::GameObject> _English, _Chinese;

  static void Describe(engine::Fields<ConfirmView>& f) {
    f.Add("_BackLevelName", &ConfirmView::_BackLevelName).Add("_CloseButton", &ConfirmView::_CloseButton);
    f.Add("_ConfirmButton", &ConfirmView::_ConfirmButton).Add("_English", &ConfirmView::_English);
    f.Add("_Chinese", &ConfirmView::_Chinese);
  }

  /// The open view, if any.
  static ConfirmView* Open();

  void Start() override;
  void OnDestroy() override;
  void Close();
  void Confirm();

private:
  void Resume();
  bool paused_ = false;
};

}  // namespace dino
