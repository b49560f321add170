/*
 * Declares two side-button components of the same shape: Start places the button and hooks the
 * clicks, and OnClick opens a view chosen from two template names by language. Each has its own
 * armed flag, so pressing one does not block the other.
 */
#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// Opens the privacy page in the player's language.
class PrivacyButton : public engine::Component {
public:
  engine::Handle<engine::GameObject> _OK, _Center, _Chinese, _English;

  static void Describe(engine::Fields<PrivacyButton>& f) {
    f.Add("_OK", &PrivacyButton::_OK).Add("_Center", &PrivacyButton::_Center);
    f.Add("_Chinese", &PrivacyButton::_Chinese).Add("_English", &PrivacyButton::_English);
  }

  // Template names handed to OpenSideView, which picks one at the moment of the click.
  static constexpr const char* kEnglishView = "privacy_english";
  static constexpr const char* kChineseView = "privacy_chinese";

  void Start() override;
  void OnClick();

private:
  // False from a click until the delayed call 0.2 s later, so a double tap opens one view.
  bool armed_ = true;
};

/// Opens the contact view in the player's language.
class ContactUs : public engine::Component {
public:
  engine::Handle<engine::GameObject> _OK, _Button, _Center, _Chinese, _English;

  static void Describe(engine::Fields<ContactUs>& f) {
    f.Add("_OK", &ContactUs::_OK).Add("_Button", &ContactUs::_Button).Add("_Center", &ContactUs::_Center);
    f.Add("_Chinese", &ContactUs::_Chinese).Add("_English", &ContactUs::_English);
  }

  static constexpr const char* kEnglishView = "contactus_en";
  static constexpr const char* kChineseView = "contactus_cn";

  void Start() override;
  void OnClick();

private:
  // As above, but the pause here is 0.5 s.
  bool armed_ = true;
};

}  // namespace dino
