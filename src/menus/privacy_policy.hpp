#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// A side page (privacy policy, contact): the close button or the background closes it; the link
/// button, where there is one, opens `_Url` behind the number lock.
class PrivacyPolicy : public engine::Component {
public:
  engine::Handle<engine::GameObject> _CloseButton, _Mask, _UrlButton;
  std::string _Url;

  static void Describe(engine::Fields<PrivacyPolicy>& f) {
    f.Add("_CloseButton", &PrivacyPolicy::_CloseButton).Add("_Mask", &PrivacyPolicy::_Mask);
    f.Add("_UrlButton", &PrivacyPolicy::_UrlButton).Add("_Url", &PrivacyPolicy::_Url);
  }

  void Start() override;
  void DestroyView();
  void OpenPage();
};

}  // namespace dino
