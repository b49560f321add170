/*
 * Activates one of two objects in Awake, the only place that reads the language; without a
 * language manager the non-Chinese one shows.
 */
#include "menus/language_switch.hpp"

#include "core/app.hpp"
#include "core/mgr_language.hpp"

namespace dino {

void LanguageSwitch::Awake() {
  MgrLanguage* language = App::GetLanguage();
  bool isChinese = language && language->GetLanguage() == LanguageType::Chinese;
  if (engine::GameObject* o = chinese.get()) o->SetActive(isChinese);
  if (engine::GameObject* o = other.get()) o->SetActive(!isChinese);
}

}  // namespace dino
