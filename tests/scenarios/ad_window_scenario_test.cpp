#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/object/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "menus/num_lock_view.hpp"
#include "promotion/ad_button.hpp"
#include "promotion/ad_picture.hpp"
#include "promotion/ad_view.hpp"
#include "promotion/poster_move.hpp"
#include "promotion/ad_fixture.hpp"

using namespace dino;

namespace {

class AdWindowScenario : public testing_support::AdServerTest {
protected:
  /// With DC_AD_SHOTS set to a folder, writes this frame there as name.png, to look at.
  void Shoot(const char* name) {
    const char* folder = std::getenv("DC_AD_SHOTS");
    if (!folder) return;
    Frames(2);
    SDL_Surface* frame = engine::RenderSystem::Current()->ReadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(IMG_SavePNG(frame, (std::string(folder) + "/" + name + ".png").c_str()), 0);
    SDL_FreeSurface(frame);
  }
};

// Title → advertising button → window → tap the middle poster → number lock → the store link
// (headless, it is only logged).
TEST_F(AdWindowScenario, APosterTapPassesTheLockAndLogsTheStoreLink) {
  Open("title");
  auto buttons = engine::FindObjectsOfType<AdButton>();
  ASSERT_EQ(buttons.size(), 1u);
  AdButton* button = buttons.front();
  ASSERT_TRUE(RunUntil([&] { return button->shown(); }));
  Frames(40);  // it slides in
  RunFor(1);  // and the top panel's icons come in
  Shoot("title_button_and_top_panel");
  TapUI("UI/AdButton/Ad/Button");

  AdView* view = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    auto views = engine::FindObjectsOfType<AdView>();
    return !views.empty() && (view = views.front())->built();
  }));
  engine::GameObject* middle = nullptr;
  for (auto& h : view->_PosterMove->_PosterLists)
    if (std::abs(h->transform().position().x - view->transform().position().x) < 1) middle = h.get();
  ASSERT_NE(middle, nullptr);
  AdPoster* poster = middle->GetComponent<AdPoster>();
  ASSERT_TRUE(RunUntil([&] { return poster->loaded(); }));
  EXPECT_EQ(poster->record().AppID, 1002);
  RunFor(1);  // the icons too
  Shoot("ad_window");
  Tap(ScreenOfUI(middle));

  auto locks = engine::FindObjectsOfType<NumLockView>();
  ASSERT_EQ(locks.size(), 1u);
  EXPECT_FALSE(log_->Contains("Open URL"));
  NumLockView* lock = locks.front();
  Frames(30);  // the question comes in
  Shoot("ad_window_number_lock");
  // Touched like a grown-up would: the lock stands in front of the window.
  Tap(ScreenOfUI(&lock->_Anses[static_cast<std::size_t>(lock->correctSlot())]->gameObject()));
  Frames(45);
  EXPECT_TRUE(log_->Contains("Open URL: market://details?id=com.example.dinobakery"));
  EXPECT_TRUE(engine::FindObjectsOfType<NumLockView>().empty());
  EXPECT_EQ(Active(), "title");
}

}  // namespace
