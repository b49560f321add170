#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Shows the Chinese object when the display language is Chinese and the other one for every other
/// language, so a screen never shows both.
class LanguageSwitch : public engine::Component {
public:
  engine::Handle<engine::GameObject> chinese, other;

  static void Describe(engine::Fields<LanguageSwitch>& f) {
    f.Add("chinese", &LanguageSwitch::chinese).Add("other", &LanguageSwitch::other);
  }

  void Awake() override;
};

}  // namespace dino
