// The book and the grown-ups' views painted on a wide and a four-by-three screen, each reached by
// touches. DC_SHOTS names a folder to keep the pictures in (<width>x<height>_<view>.png); without
// it they go to the test's own folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "core/app.hpp"
#include "core/mgr_language.hpp"
#include "core/saved_keys.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/engine.hpp"
#include "menus/confirm_view.hpp"
#include "menus/num_lock_view.hpp"
#include "menus/privacy_policy.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// One screen size; each value runs the whole test once.
struct Screen {
  int width, height;
};

class SideViewShotsTest : public testing_support::MenuTest, public testing::WithParamInterface<Screen> {
protected:
  void Configure(EngineConfig& config) override {
    config.width = GetParam().width;
    config.height = GetParam().height;
  }
  void SetUp() override {
    MenuTest::SetUp();
    App::GetInstance();
    Log::SetEnabled(true);
  }
  // Runs a frame so that the latest change is drawn, then saves it under a name such as
  // 1280x720_privacy.png. A failed ASSERT here leaves only this helper, and the test goes on to
  // the next view.
  void Shoot(const std::string& view) {
    Frames(1);
    const char* wanted = std::getenv("DC_SHOTS");
    std::filesystem::path dir = wanted ? std::filesystem::path(wanted) : dataDir_->path();
    std::filesystem::create_directories(dir);
    auto file = dir / (std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "_" + view + ".png");
    ASSERT_TRUE(RenderSystem::Current()->SaveScreenshot(file)) << view;
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << view;
  }
  void TapObject(GameObject* o) {
    ASSERT_NE(o, nullptr);
    Tap(ScreenOfUI(o));
  }
  // Only queues the key; nothing reacts until the caller runs frames.
  static void BackKey() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  }
  static NumLockView* Lock() {
    auto locks = FindObjectsOfType<NumLockView>();
    return locks.empty() ? nullptr : locks.front();
  }
};

// Walks through the views in one run, closing what it opened or opening another scene before
// moving on, since a view left on top would take the touches meant for the next one.
TEST_P(SideViewShotsTest, EachViewOpensByTouchAndIsPainted) {
  // Dinosaurs 1 and 2 are unlocked and 3 is not, so the book later shows a sketch for button 3 and
  // the dinosaur itself for button 2.
  SavedKeys::UnlockDinosaur(1);
  SavedKeys::UnlockDinosaur(2);
  Open("title");
  Frames(60);
  TapUI("UI/Rate/OK");
  Frames(30);
  ASSERT_NE(Lock(), nullptr);  // the store waits behind the grown-ups' question
  Shoot("rate_lock");
  TapObject(&Lock()->_Close->gameObject());
  Frames(5);
  ASSERT_EQ(Lock(), nullptr);

  TapUI("UI/Privacy/OK");
  Frames(30);
  ASSERT_NE(At("UI/privacy_english"), nullptr);
  Shoot("privacy");
  TapUI("UI/privacy_english/Panel/Close");
  Frames(5);
  ASSERT_TRUE(FindObjectsOfType<PrivacyPolicy>().empty());

  TapUI("UI/Contact/OK");
  Frames(30);
  ASSERT_NE(At("UI/contactus_en"), nullptr);
  Shoot("contact");

  App::GetInstance()->_ExportType = ExportType::AmazonFree;
  // Three showings already counted make the next map opening the fourth, which is the one that
  // prompts. The channel matters too, as some never prompt.
  SavedKeys::SetCenterRateCount(3);
  Open("12_level_select");
  Frames(70);
  Shoot("rate_prompt");

  Open("13_driver_select");
  Frames(10);
  BackKey();
  Frames(30);
  ASSERT_NE(ConfirmView::Open(), nullptr);
  Shoot("confirm");
  TapUI("UI/ConfirmView/Panel/Close");
  Frames(5);

  Open("dinosaur_book");
  Frames(4 * 60);
  Shoot("book_live");
  TapUI("UI/Strip/Content/Btn3");
  Frames(40);
  ASSERT_TRUE(At("Stage/Sketches/Sketch3")->activeInHierarchy());
  Shoot("book_sketch");

  App::GetLanguage()->type = LanguageSource::Player;
  App::GetLanguage()->SetLanguage(LanguageType::Chinese);
  // Opened again after the language change so that the book is built and painted in Chinese.
  Open("dinosaur_book");
  Frames(4 * 60);  // the strip has glided back to where it was left
  TapUI("UI/Strip/Content/Btn2");
  Frames(40);
  ASSERT_TRUE(At("Stage/Dinosaur/Dino2")->activeInHierarchy());
  Shoot("book_chinese");
}

INSTANTIATE_TEST_SUITE_P(Screens, SideViewShotsTest, testing::Values(Screen{1280, 720}, Screen{800, 600}),
                         [](const testing::TestParamInfo<Screen>& i) {
                           // Becomes the end of the test's name, such as 800x600; GoogleTest takes
                           // only letters, digits and underscores there.
                           return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
