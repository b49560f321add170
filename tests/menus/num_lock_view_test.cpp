/*
 * Exercises the sum question that stands in front of a guarded action: which numbers it offers,
 * when the action runs and how the view goes away. The fixture builds a bare UI root, opens the
 * view through the App's prefab manager and hands it to the test, which reads its slots and works
 * its buttons directly or by injected touches. Where a view is expected to vanish by itself, a
 * Handle to its object is taken beforehand, because the raw pointer is no use once the object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app.hpp"
#include "core/fade_scene.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/input/input_system.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menus/num_lock_view.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class NumLockViewTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    // Comes after the App is made, whose release template switches logging off.
    Log::SetEnabled(true);
    GameObject* ui = GameObject::Create("UI");
    ui->SetLayer(5);
    ui->AddComponent<UIRoot>();
  }
  // The action holds the address of passes and may run many frames later, so the counter has to
  // outlive the view. Gives null when no view was shown.
  NumLockView* Open(int* passes) {
    GameObject* view = App::GetPrefab()->ShowNumLock([passes] { ++*passes; });
    Frames(1);  // Start makes the question
    return view ? view->GetComponent<NumLockView>() : nullptr;
  }
  void Press(UIButton* b, bool release = true) {
    b->Press();
    if (release) b->Release(true);
  }
  /// A real touch at the widget's place on the screen, through the input system.
  void Touch(GameObject* o) {
    UIRoot* root = o->GetComponentInParent<UIRoot>();
    // UIToScreen gets a place relative to the root, so the root's own offset is taken off first.
    Vec3 p = o->transform().position() - root->transform().position();
    Vec2 screen = root->UIToScreen({p.x, p.y});
    InputSystem::Get()->InjectDown(screen);
    Frames(1);
    InputSystem::Get()->InjectUp(screen);
    Frames(1);
  }
};

TEST_F(NumLockViewTest, QuestionsStayInRangeWithExactlyOneRightAnswer) {
  for (int seed = 1; seed <= 40; ++seed) {
    Random::Seed(static_cast<std::uint32_t>(seed));
    int passes = 0;
    NumLockView* lock = Open(&passes);
    ASSERT_NE(lock, nullptr);
    EXPECT_GE(lock->a(), 1);
    EXPECT_LE(lock->a(), 5);
    EXPECT_GE(lock->b(), 1);
    EXPECT_LE(lock->b(), 4);
    auto shown = lock->shown();
    // With a in 1..5 and b in 1..4 the sum lies in 2..9, which keeps it inside the 1..9 allowed
    // for the shown numbers.
    int sum = lock->a() + lock->b();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), sum), 1);
    EXPECT_EQ(shown[static_cast<std::size_t>(lock->correctSlot())], sum);
    // Sorting puts equal numbers side by side for adjacent_find. It comes after the slot check
    // because it destroys the slot order.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
    for (int v : shown) EXPECT_TRUE(v >= 1 && v <= 9);
    EXPECT_EQ(lock->_AnsNums[static_cast<std::size_t>(lock->correctSlot())]->text, std::to_string(sum));
    // A view still open would be handed back by the next ShowNumLock, so each seed needs the old
    // one gone to get a fresh question.
    DestroyImmediate(&lock->gameObject());
  }
}

TEST_F(NumLockViewTest, OnlyTheRightAnswerPassesAndItWorksWhilePaused) {
  int passes = 0;
  NumLockView* lock = Open(&passes);
  Handle<GameObject> view(&lock->gameObject());
  Time::timeScale = 0;
  // The next slot round the three is a wrong one: slot 2 gives 0.
  int wrong = (lock->correctSlot() + 1) % 3;
  Press(lock->_Anses[static_cast<std::size_t>(wrong)].get());
  Frames(60);
  EXPECT_EQ(passes, 0);
  EXPECT_TRUE(view);
  Press(lock->_Anses[static_cast<std::size_t>(lock->correctSlot())].get());
  // At 60 frames a second the half second is 30 frames; 29 stop just short and 3 more go past it.
  Frames(29);
  EXPECT_EQ(passes, 0);  // half a second of real time first
  Frames(3);
  EXPECT_EQ(passes, 1);
  Frames(10);
  EXPECT_FALSE(view);
  Time::timeScale = 1;
}

TEST_F(NumLockViewTest, ClosingNeverPassesAndNoUIRootShowsNothing) {
  int passes = 0;
  NumLockView* lock = Open(&passes);
  Handle<GameObject> view(&lock->gameObject());
  // Close acts on the press alone, so no release is sent.
  Press(lock->_Close.get(), false);
  Frames(60);
  EXPECT_EQ(passes, 0);
  EXPECT_FALSE(view);

  DestroyImmediate(Find("UI"));
  EXPECT_EQ(App::GetPrefab()->ShowNumLock([] {}), nullptr);
}

// The persistent veil has a root of its own in front of everything, with input off; the lock must
// not end up under it, and must also win over the scene's own full-screen widgets.
TEST_F(NumLockViewTest, AnsweredAndClosedByTouchWithTheVeilPresent) {
  FadeScene::Instance();
  // Far larger than the screen and blocking input, so a lock placed below it would never receive
  // the touches.
  GameObject* cover = GameObject::Create("Cover", Find("UI"));
  auto* sprite = cover->AddComponent<UISprite>();
  sprite->width = 4000;
  sprite->height = 4000;
  sprite->depth = 50;
  sprite->blocksInput = true;

  int passes = 0;
  NumLockView* lock = Open(&passes);
  ASSERT_NE(lock, nullptr);
  EXPECT_NE(lock->GetComponentInParent<UIRoot>(), FadeScene::Instance()->GetComponent<UIRoot>());
  Handle<GameObject> view(&lock->gameObject());
  Touch(&lock->_Anses[static_cast<std::size_t>(lock->correctSlot())]->gameObject());
  Frames(60);
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(view);

  lock = Open(&passes);
  ASSERT_NE(lock, nullptr);
  view = Handle<GameObject>(&lock->gameObject());
  Touch(&lock->_Close->gameObject());
  Frames(5);
  EXPECT_FALSE(view);
  EXPECT_EQ(passes, 1);
}

}  // namespace

namespace {

TEST_F(NumLockViewTest, TheSuccessActionRunsOnceHoweverTheViewIsTouched) {
  int passes = 0, second = 0;
  NumLockView* lock = Open(&passes);
  Handle<GameObject> view(&lock->gameObject());
  UIButton* right = lock->_Anses[static_cast<std::size_t>(lock->correctSlot())].get();
  Press(right);
  Press(right);  // the finger comes back
  // A second gate asked for meanwhile is the same one, and its action is dropped.
  EXPECT_EQ(App::GetPrefab()->ShowNumLock([&second] { ++second; }), view.get());
  // Well inside the 30-frame delay: the answer already given still counts, and the close neither
  // cancels nor doubles it.
  Frames(5);
  Press(lock->_Close.get(), false);  // a close during the delay
  Frames(60);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(view);
}

}  // namespace
