/*
 * Checks the home button's lock: it ignores clicks while busy, opens once, and then either loads
 * the next scene or runs its event list. SetUp builds the button by hand under a UI root and
 * leaves it inactive, so each test can finish its settings before the first busy second begins.
 * Clicks go straight to the UIButton, with no touch position involved.
 */
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menus/home.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class HomeTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    Log::SetEnabled(true);
    GameObject* ui = GameObject::Create("UI");
    ui->AddComponent<UIRoot>();
    GameObject* obj = GameObject::Create("Home", ui);
    obj->SetActive(false);
    button = obj->AddComponent<UIButton>();
    home = obj->AddComponent<Home>();
    home->_NextLevel = "demo";
    home->_LockSprite = GameObject::Create("Lock", obj);
    home->_LockSprite->AddComponent<UISprite>();
    home->_UnlockSprite = GameObject::Create("Unlock", obj);
    home->_UnlockSprite->AddComponent<UISprite>();
    // The listener counts its messages in opened, so a test can tell one run of the event list
    // from two.
    target = GameObject::Create("Listener");
    target->AddComponent<UISprite>()->OnMessage("OnHomeOpened", [this](const std::any&) { ++opened; });
  }
  void Click() {
    button->Press();
    button->Release(true);
  }
  UIButton* button = nullptr;
  Home* home = nullptr;
  GameObject* target = nullptr;
  int opened = 0;
};

TEST_F(HomeTest, OpensOnceAfterItsFirstSecondAndLoadsTheNextScene) {
  home->gameObject().SetActive(true);
  Frames(1);
  Click();
  EXPECT_TRUE(home->closed());  // busy for its first second
  // With the frame before it this makes 61, just past the busy second.
  Frames(60);
  Click();
  EXPECT_FALSE(home->closed());
  EXPECT_TRUE(App::GetLevelManager()->isLoading);
  Frames(300);
  EXPECT_EQ(eng().scenes().active().name(), "demo");
}

// One entry in _Event is enough to replace the load. The second click falls within the busy half
// second; the third comes 31 frames later, when only the open lock can be holding it back.
TEST_F(HomeTest, WithAnEventListTheClickRunsItInsteadOfLoading) {
  home->_Event.entries.push_back({Handle<GameObject>(target), "OnHomeOpened"});
  home->gameObject().SetActive(true);
  Frames(61);
  Click();
  Click();  // busy again for half a second
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(App::GetLevelManager()->isLoading);
  Frames(31);
  Click();  // already open: nothing more
  EXPECT_EQ(opened, 1);
}

}  // namespace
