#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_button.hpp"
#include "level/ui_tweener.hpp"

namespace dino {

/// The advertising button of a menu screen: it reads the catalogue list, shows the chosen app's
/// button picture by sliding in, and opens the advertising window. With no network, no list or no
/// picture it stays out of sight.
class AdButton : public engine::Component {
public:
  engine::Handle<engine::UIButton> _Button;
  engine::Handle<engine::GameObject> _Ad;
  engine::Handle<UITweener> _Tween;

  static void Describe(engine::Fields<AdButton>& f) {
    f.Add("_Button", &AdButton::_Button).Add("_Ad", &AdButton::_Ad).Add("_Tween", &AdButton::_Tween);
  }

  static constexpr float kRearmSeconds = 0.3f;

  void Start() override;
  /// Reads the catalogue again (the window calls this as it closes).
  void RestartLoading();
  void OnClick();

  /// The app whose button picture was chosen by the last loading; 0 for none.
  int chosenId() const { return chosenId_; }
  bool shown() const { return shown_; }
  bool loading() const { return loading_; }

private:
  engine::Routine LoadCatalogue();

  int chosenId_ = 0;
  bool shown_ = false;
  bool loading_ = false;
  bool armed_ = true;
};

}  // namespace dino
