/*
 * Opens the loading scene in three languages and checks that the Chinese title shows for Chinese
 * alone, and the other title for English and German alike.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_language.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class LoadingScreenTest : public testing_support::MenuTest {};

TEST_F(LoadingScreenTest, ShowsOnlyTheTextOfTheDisplayLanguage) {
  MgrLanguage* language = App::GetLanguage();
  ASSERT_NE(language, nullptr);
  language->type = LanguageSource::Player;
  for (LanguageType lang : {LanguageType::Chinese, LanguageType::English, LanguageType::German}) {
    language->SetLanguage(lang);
    Open("Loading");
    bool chinese = lang == LanguageType::Chinese;
    EXPECT_EQ(At("UI/TitleCN")->activeSelf(), chinese) << static_cast<int>(lang);
    EXPECT_EQ(At("UI/Title")->activeSelf(), !chinese) << static_cast<int>(lang);
  }
  // Puts the language source back to System, so the choice made here does not linger.
  language->type = LanguageSource::System;
}

}  // namespace
