/*
 * Answers which language to display: a Player choice is returned as stored, while in System mode
 * each call maps the device language afresh and overwrites languageType with the result.
 */
#include "core/mgr_language.hpp"

#include "engine/platform/platform.hpp"

namespace dino {

LanguageType MgrLanguage::GetLanguage() {
  if (type == LanguageSource::Player) return languageType;
  using D = engine::DeviceLanguage;
  switch (engine::Platform::Language()) {
    // Chinese without a stated script shares the simplified case.
    case D::Chinese:
    case D::ChineseSimplified: languageType = LanguageType::Chinese; break;
    case D::ChineseTraditional: languageType = LanguageType::ChineseTraditional; break;
    case D::Japanese: languageType = LanguageType::Japanese; break;
    case D::Korean: languageType = LanguageType::Korean; break;
    case D::Spanish: languageType = LanguageType::Spanish; break;
    case D::Russian: languageType = LanguageType::Russian; break;
    case D::French: languageType = LanguageType::French; break;
    case D::German: languageType = LanguageType::German; break;
    case D::Danish: languageType = LanguageType::Danish; break;
    // A device language with no case above becomes English.
    default: languageType = LanguageType::English; break;
  }
  return languageType;
}

}  // namespace dino
