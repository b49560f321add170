/*
 * Starts the application root in several ways and checks which managers it makes, adopts or
 * removes, and what survives a scene load or a restart. The static accessors create the root on
 * first use, so a test either calls one on an empty scene or builds the root by hand beforehand.
 * The saved settings, the logging switch and the device language are shared state beyond the
 * object tree; a test that changes the last two sets them back at its end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_scene.hpp"
#include "core/mgr_tool.hpp"
#include "core/test_console.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/settings_store.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class AppTest : public testing_support::EngineTest {};

TEST_F(AppTest, FirstAccessorMakesOneRootWithTheManagersInOrder) {
  EXPECT_EQ(Find("App"), nullptr);
  MgrTool* tool = App::GetTool();
  ASSERT_NE(tool, nullptr);
  GameObject* root = Find("App");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->scene(), &eng().scenes().persistent());
  std::vector<std::string> children;
  for (std::size_t i = 0; i < root->childCount(); ++i) children.push_back(root->child(i)->name());
  // The children are listed in the order they were created, so this also fixes the order in which
  // the managers start.
  EXPECT_EQ(children, (std::vector<std::string>{"MgrLanguage", "MgrTool", "MgrResource", "MgrBundle", "MgrAudio",
                                                "MgrPrefab", "MgrLevel"}));
  EXPECT_EQ(App::GetTool(), tool);  // no second root
  // The root and its seven managers make 8. A manager made twice would raise the count.
  EXPECT_EQ(FindGameObjectsWithTag("Untagged").size(), 8u);
  eng().scenes().LoadScene("demo");
  Frames(1);
  EXPECT_EQ(App::GetTool(), tool);  // survives scene loads
}

TEST_F(AppTest, ExportModelDecidesConsoleLanguageSourceAndLogging) {
  struct Case {
    ExportModel model;
    bool console;
    LanguageSource source;
    const char* lastLine;
  };
  const Case cases[] = {
      {ExportModel::Debug, true, LanguageSource::Player, "<color=#ff0000>RELEASE</color>"},
      {ExportModel::Release, false, LanguageSource::System, "<color=#DC00FFFF>Release Model !</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.model));
    // Removes the App of the previous case; otherwise the new one would be a second App and remove
    // itself.
    eng().scenes().DestroyAll();
    // A case may leave logging off, and then the next one would have no lines to compare.
    Log::SetEnabled(true);
    log_->Clear();
    GameObject* obj = GameObject::Create("Root");
    // Kept inactive while it is put together, so that App starts with the case's _ExportModel and
    // finds the language manager and console in place.
    obj->SetActive(false);
    GameObject::Create("MgrLanguage", obj)->AddComponent<MgrLanguage>();
    obj->AddComponent<TestConsole>();
    obj->AddComponent<App>()->_ExportModel = c.model;
    obj->SetActive(true);
    // Lets a removal asked for during start-up take effect before the console is looked up.
    Frames(1);
    EXPECT_EQ(obj->GetComponent<TestConsole>() != nullptr, c.console);
    EXPECT_EQ(App::GetLanguage()->type, c.source);
    ASSERT_FALSE(log_->lines().empty());
    EXPECT_EQ(log_->lines().back(), c.lastLine);
  }
  // The switch is static, so it is turned on again for the tests that follow.
  Log::SetEnabled(true);
}

// DestroyAll stands in for a restart: the objects go, but the stored "FirstRun" value stays, and
// the second App reads it.
TEST_F(AppTest, FirstRunIsTrueOnlyOnTheFirstStart) {
  App::GetInstance();
  EXPECT_TRUE(App::FirstRun);
  EXPECT_EQ(SettingsStore::Global().GetString("FirstRun"), "false");
  eng().scenes().DestroyAll();
  App::GetInstance();
  EXPECT_FALSE(App::FirstRun);
}

TEST_F(AppTest, ASecondAppRemovesItselfAndTheFirstStays) {
  App* first = App::GetInstance();
  MgrTool* tool = App::GetTool();
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<App>();
  // The removal needs a frame. The whole object goes, not just the component, as the lookup of
  // "Other" shows.
  Frames(1);
  EXPECT_EQ(App::GetInstance(), first);
  EXPECT_EQ(App::GetTool(), tool);
  EXPECT_EQ(Find("Other"), nullptr);
}

TEST_F(AppTest, ManagerAlreadyOnTheRootIsUsed) {
  GameObject* obj = GameObject::Create("Root");
  obj->SetActive(false);
  GameObject::Create("MgrLanguage", obj)->AddComponent<MgrLanguage>();
  // The object is called "Sounds" on purpose: the manager has to be found by its type, not by its
  // name.
  auto* mine = GameObject::Create("Sounds", obj)->AddComponent<MgrAudio>();
  obj->AddComponent<App>();
  obj->SetActive(true);
  EXPECT_EQ(App::GetAudio(), mine);
  EXPECT_EQ(obj->FindChild("MgrAudio"), nullptr);
}

// The latest MgrScene to be added takes over from the one made on demand. Setting null is refused
// with a log line and keeps the current one.
TEST_F(AppTest, SceneScriptRegistersAndABareOneIsMadeOnDemand) {
  MgrScene* bare = App::GetScene();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->gameObject().name(), "MgrScene");
  EXPECT_EQ(App::GetScene(), bare);
  auto* mine = GameObject::Create("Menu")->AddComponent<MgrScene>();
  EXPECT_EQ(App::GetScene(), mine);
  Log::SetEnabled(true);
  App::SetScene(nullptr);
  EXPECT_TRUE(log_->Contains("MgrScene Error!"));
  EXPECT_EQ(App::GetScene(), mine);
}

// Device languages without a counterpart in the game fall back to English, here Portuguese, Polish
// and Arabic. The loop changes the device under the same manager, so the answer may not be cached.
TEST_F(AppTest, SystemLanguageFollowsTheDeviceAndPlayerKeepsTheChoice) {
  struct Case {
    DeviceLanguage device;
    LanguageType expected;
  };
  const Case cases[] = {
      {DeviceLanguage::ChineseSimplified, LanguageType::Chinese},
      {DeviceLanguage::ChineseTraditional, LanguageType::ChineseTraditional},
      {DeviceLanguage::German, LanguageType::German},
      {DeviceLanguage::Portuguese, LanguageType::English},
      {DeviceLanguage::Polish, LanguageType::English},
      {DeviceLanguage::Arabic, LanguageType::English},
  };
  MgrLanguage* lang = App::GetLanguage();
  lang->type = LanguageSource::System;
  for (const auto& c : cases) {
    Platform::OverrideLanguage(c.device);
    EXPECT_EQ(lang->GetLanguage(), c.expected);
  }
  lang->type = LanguageSource::Player;
  lang->SetLanguage(LanguageType::Malay);
  EXPECT_EQ(lang->GetLanguage(), LanguageType::Malay);
  // An empty optional ends the override, which is static and would otherwise reach later tests.
  Platform::OverrideLanguage(std::nullopt);
}

}  // namespace
