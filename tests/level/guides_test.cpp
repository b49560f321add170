#include <gtest/gtest.h>

#include "core/app.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "level/finger_guide.hpp"
#include "level/ui_tweener.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class GuidesTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
  }
};

TEST_F(GuidesTest, AClickGuideInactiveWhenItsSecondEndsIsNeverShown) {
  GameObject* guide = GameObject::Create("guide");
  guide->AddComponent<FingerGuideClick>();
  Frames(1);
  EXPECT_EQ(guide->transform().localScale(), (Vec3{0, 0, 0}));
  guide->SetActive(false);
  Frames(70);
  guide->SetActive(true);
  Frames(60);
  EXPECT_EQ(guide->transform().localScale(), (Vec3{0, 0, 0}));

  GameObject* shown = GameObject::Create("shown");
  shown->AddComponent<FingerGuideClick>();
  Frames(100);
  EXPECT_NEAR(shown->transform().localScale().x, 1, 1e-3);
}

TEST_F(GuidesTest, TwoSlidingFingersStartAFifthOfASecondApartAndTheCycleRepeats) {
  GameObject* guide = GameObject::Create("guide");
  guide->SetActive(false);
  auto* slide = guide->AddComponent<FingerGuideSlide>();
  slide->isAutoRun = false;
  slide->length = 10;
  for (int i = 0; i < 2; ++i) {
    MyFinger f;
    f.hand = GameObject::Create("hand" + std::to_string(i), guide);
    f.finger = GameObject::Create("finger", f.hand.get());
    f.fingerPoint = GameObject::Create("point", f.hand.get());
    slide->myFinger.push_back(f);
  }
  guide->SetActive(true);
  Frames(90);
  EXPECT_EQ(slide->myFinger[0].hand->transform().localScale(), (Vec3{0, 0, 0}));  // not auto-run: hidden
  slide->Appear();
  // 0.5 + 0.1 + 0.3 s in, the first hand starts; the second 0.2 s later.
  Frames(60);
  float first = slide->myFinger[0].hand->transform().localPosition().x;
  float second = slide->myFinger[1].hand->transform().localPosition().x;
  EXPECT_GT(first, 0);
  EXPECT_GT(first, second);
  Frames(60);  // 2 s in: the first slide has ended
  EXPECT_NEAR(slide->myFinger[0].hand->transform().localPosition().x, 10, 1e-3);
  Frames(4);  // the second finger still slides
  EXPECT_NEAR(slide->myFinger[0].hand->transform().localPosition().x, 10, 1e-3);
  EXPECT_LT(slide->myFinger[1].hand->transform().localPosition().x, 10);
  // The cycle ends 1 s after the last finger started (0.9 + 0.2 + 1 s): back at the start, waiting to press.
  Frames(4);
  EXPECT_NEAR(slide->myFinger[0].hand->transform().localPosition().x, 0, 1e-4);
  EXPECT_NEAR(slide->myFinger[1].hand->transform().localPosition().x, 0, 1e-4);
}

TEST_F(GuidesTest, AHintTweenWithNoEaseNamedEasesOutAndANamedOneKeepsItsOwn) {
  // Half-way through a one-second fade: out-quad has covered three quarters, linear a half.
  for (auto [curve, expected] : {std::pair{"", 0.75f}, {"linear", 0.5f}, {"no-such-ease", 0.75f}}) {
    SCOPED_TRACE(curve);
    GameObject* hint = GameObject::Create("hint");
    auto* tween = hint->AddComponent<UITweener>();
    tween->curve = curve;
    tween->PlayForward();
    Frames(30);
    EXPECT_NEAR(tween->factor(), expected, 0.03f);
  }
}

}  // namespace
