// The grown-ups' side views: rating prompts, privacy and contact pages, and the back key.
#include <gtest/gtest.h>

#include <SDL.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "core/saved_keys.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/center_rate.hpp"
#include "menus/confirm_view.hpp"
#include "menus/num_lock_view.hpp"
#include "menus/privacy_policy.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class SideViewsTest : public testing_support::MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    App::GetInstance();
    Log::SetEnabled(true);
  }
  // Set before a scene is opened or a link pressed, since the channel decides the address and the
  // prompt, and kidLock whether the question comes in between.
  void Channel(ExportType type, bool kidLock) {
    App::GetInstance()->_ExportType = type;
    App::GetInstance()->_UseKidLock = kidLock;
  }
  // Works the button itself instead of touching the screen, so it does not tell whether something
  // covers the button. A failed ASSERT ends this helper, not the test.
  static void Click(const std::string& path) {
    GameObject* o = At(path);
    ASSERT_NE(o, nullptr) << path;
    auto* b = o->GetComponent<UIButton>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
    b->Release(true);
  }
  static void BackKey(bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    // A held key reaches the game as further key-downs with repeat set; this flag tells them from
    // a new press.
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  static NumLockView* Lock() {
    auto locks = FindObjectsOfType<NumLockView>();
    return locks.empty() ? nullptr : locks.front();
  }
  void PassLock() {
    NumLockView* lock = Lock();
    ASSERT_NE(lock, nullptr);
    auto* right = lock->_Anses[static_cast<std::size_t>(lock->correctSlot())].get();
    right->Press();
    right->Release(true);
    // Longer than the half second, 30 frames, between the right answer and the action.
    Frames(40);
  }
  // Has a side effect: on a prompting channel each opening of the map counts as a showing, so one
  // extra call shifts every later expectation.
  bool MapShowsPrompt() {
    Open("12_level_select");
    return At("UI/CenterRate")->GetComponent<CenterRate>()->shown();
  }
};

TEST_F(SideViewsTest, ThePromptShowsFromTheFourthShowingAndStaysAwayTenAfterAnAnswer) {
  Channel(ExportType::AmazonFree, false);
  for (bool expected : {false, false, false, true}) EXPECT_EQ(MapShowsPrompt(), expected);
  Frames(65);  // its buttons answer after a second
  Click("UI/CenterRate/All/Panel/OK");
  EXPECT_TRUE(log_->Contains("Open URL: " + App::GetInstance()->_RateUrlAmazonFree));
  EXPECT_EQ(SavedKeys::CenterRateCount(), CenterRate::kAnswered);
  EXPECT_FALSE(At("UI/CenterRate")->GetComponent<CenterRate>()->shown());
  // The answer set the count back to kAnswered, from which ten openings stay quiet and the
  // eleventh prompts again.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(MapShowsPrompt()) << i;
  EXPECT_TRUE(MapShowsPrompt());
  Frames(65);
  Click("UI/CenterRate/All/Panel/Later");
  // Later puts the count in the same place as OK does, so putting it off buys the same ten quiet
  // openings.
  EXPECT_EQ(SavedKeys::CenterRateCount(), CenterRate::kAnswered);
}

TEST_F(SideViewsTest, TheGoogleAndAppleChannelsNeverPromptNorCount) {
  Channel(ExportType::GoogleFree, false);
  // Five is past the point where Amazon would prompt, so a hidden prompt here is due to the
  // channel and not to a low count.
  SavedKeys::SetCenterRateCount(5);
  EXPECT_FALSE(MapShowsPrompt());
  EXPECT_EQ(SavedKeys::CenterRateCount(), 5);
}

TEST_F(SideViewsTest, EachChannelHasItsAddress) {
  App* app = App::GetInstance();
  // An empty prompt means the channel has none. The paid Amazon and HuaWei builds have a rating
  // page of their own, but their prompt leads to the free one.
  struct Case {
    ExportType channel;
    std::string rate, prompt;  // the rating button's page and the prompt's
  } cases[] = {
      {ExportType::GoogleFree, app->_RateUrlGoogleFree, ""},
      {ExportType::GooglePaid, app->_RateUrlGooglePaid, app->_RateUrlGooglePaid},
      {ExportType::AmazonFree, app->_RateUrlAmazonFree, app->_RateUrlAmazonFree},
      {ExportType::AmazonPaid, app->_RateUrlAmazonPaid, app->_RateUrlAmazonFree},
      {ExportType::HuaWeiFree, app->_RateUrlHuaWeiFree, app->_RateUrlHuaWeiFree},
      {ExportType::HuaWeiPaid, app->_RateUrlHuaWeiPaid, app->_RateUrlHuaWeiFree},
      {ExportType::ApplePay, app->_RateUrlApplePay, ""},
  };
  for (const Case& c : cases) {
    app->_ExportType = c.channel;
    EXPECT_EQ(app->RateUrl(), c.rate) << static_cast<int>(c.channel);
    EXPECT_EQ(CenterRate::Address(c.channel), c.prompt) << static_cast<int>(c.channel);
    // Guards the comparison above, which would also hold if both addresses were empty.
    EXPECT_FALSE(c.rate.empty());
  }
}

TEST_F(SideViewsTest, EveryLinkOutWaitsForTheGrownUpsQuestion) {
  Channel(ExportType::HuaWeiPaid, true);
  // Stands ready for the map further down: opening the title does not count as a showing, so the
  // map is then the fourth.
  SavedKeys::SetCenterRateCount(3);
  Open("title");
  Frames(10);
  Click("UI/Rate/OK");
  Frames(2);
  EXPECT_FALSE(log_->Contains("Open URL"));
  PassLock();
  EXPECT_TRUE(log_->Contains("Open URL: " + App::GetInstance()->_RateUrlHuaWeiPaid));

  // Without this the address logged by the rating button would break the next check that nothing
  // was opened.
  log_->Clear();
  Click("UI/Privacy/OK/English");
  Frames(2);
  ASSERT_NE(At("UI/privacy_english"), nullptr);
  // The link acts on the press, so no release is needed.
  At("UI/privacy_english/Panel/Link")->GetComponent<UIButton>()->Press();
  Frames(2);
  EXPECT_FALSE(log_->Contains("Open URL"));
  PassLock();
  EXPECT_TRUE(log_->Contains("Open URL: https://"));
  Click("UI/privacy_english/Mask");
  Frames(2);
  EXPECT_TRUE(FindObjectsOfType<dino::PrivacyPolicy>().empty());

  log_->Clear();
  EXPECT_TRUE(MapShowsPrompt());
  Frames(65);
  Click("UI/CenterRate/All/Panel/OK");
  Frames(2);
  EXPECT_FALSE(log_->Contains("Open URL"));
  // Pressing OK is not yet an answer; the count changes together with the opened address, once the
  // question has been passed.
  EXPECT_NE(SavedKeys::CenterRateCount(), CenterRate::kAnswered);
  PassLock();
  EXPECT_TRUE(log_->Contains("Open URL: " + App::GetInstance()->_RateUrlHuaWeiFree));
  EXPECT_EQ(SavedKeys::CenterRateCount(), CenterRate::kAnswered);
}

// Follows the pause through both ways out of the confirm view. Time has to run again after Close,
// and at once after Confirm.
TEST_F(SideViewsTest, TheBackKeyAsksFirstPausesAndLeavesForTheTitle) {
  Open("13_driver_select");
  Frames(10);
  BackKey();
  Frames(2);
  ASSERT_NE(ConfirmView::Open(), nullptr);
  EXPECT_EQ(Time::timeScale, 0);
  // Repeated key-downs must neither stack a second view nor close the first.
  for (int i = 0; i < 5; ++i) {  // the key is held
    BackKey(true);
    Frames(1);
  }
  EXPECT_EQ(FindObjectsOfType<ConfirmView>().size(), 1u);
  Click("UI/ConfirmView/Panel/Close");
  Frames(2);
  EXPECT_EQ(ConfirmView::Open(), nullptr);
  EXPECT_EQ(Time::timeScale, 1);

  BackKey();
  Frames(2);
  Click("UI/ConfirmView/Panel/Confirm");
  EXPECT_EQ(Time::timeScale, 1);
  ASSERT_TRUE(RunUntilScene("title", 6 * 60));
}

TEST_F(SideViewsTest, ASceneChangeUnderTheConfirmViewLeavesTheGameRunning) {
  Open("14_car_select");
  Frames(10);
  BackKey();
  Frames(2);
  ASSERT_NE(ConfirmView::Open(), nullptr);
  // Starts a scene change without going through the view's buttons, while time stands still. The
  // load has to finish all the same, and time must not stay at 0 once the view is gone with its
  // scene.
  App::GetLevelManager()->LoadScene("title", 0, SceneLoadType::Default, false, false);
  ASSERT_TRUE(RunUntilScene("title", 6 * 60));
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(SideViewsTest, OnTheTitleTheBackKeyQuitsOncePerPress) {
  Open("title");
  Frames(2);
  BackKey();
  Frames(1);
  EXPECT_TRUE(Platform::quitRequested());
  // The request stays set until cleared, so the check after the repeats would otherwise see the
  // first press.
  Platform::ClearQuit();
  for (int i = 0; i < 5; ++i) {
    BackKey(true);
    Frames(1);
  }
  EXPECT_FALSE(Platform::quitRequested());
}

}  // namespace
