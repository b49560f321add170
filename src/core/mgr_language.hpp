#pragma once
#include "core/app_types.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The display language: the device's, or the one a tester picked.
class MgrLanguage : public engine::Component {
public:
  LanguageType languageType = LanguageType::English;
  LanguageSource type = LanguageSource::System;

  static void Describe(engine::Fields<MgrLanguage>& f) {
    f.Add("languageType", &MgrLanguage::languageType).Add("type", &MgrLanguage::type);
  }

  /// Player: the stored choice. System: the device language, remembered in languageType.
  LanguageType GetLanguage();
  void SetLanguage(LanguageType language) { languageType = language; }
};

}  // namespace dino
