/*
 * Sets several screen sizes and checks that the wide-screen callback runs, and the home element
 * moves, only when width is more than twice the height.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform.hpp"
#include "core/detection.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using dino::Detection;
using dino::WideScreenElement;

namespace {

class DetectionTest : public testing_support::EngineTest {};

TEST_F(DetectionTest, OnlyScreensWiderThanTwoToOneMoveTheirElements) {
  struct Case {
    int w, h;
    bool wide;
  };
  // 2000 x 1000 is exactly 2 and does not count as wide, which pins the comparison as strict; 2340
  // / 1080 is about 2.17.
  const Case cases[] = {{1920, 1080, false}, {2000, 1000, false}, {2340, 1080, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    Platform::SetScreenSize(c.w, c.h);
    GameObject* home = GameObject::Create("home");
    home->transform().SetLocalPosition({-400, 20, 0});
    int ran = 0;
    Detection::IfWideScreen([&] { ++ran; });
    Detection::PlaceOnWideScreen(home, WideScreenElement::Home);
    EXPECT_EQ(ran, c.wide ? 1 : 0);
    // On a wide screen x goes from -400 to 50; y is left alone in both cases.
    EXPECT_FLOAT_EQ(home->transform().localPosition().x, c.wide ? 50 : -400);
    EXPECT_FLOAT_EQ(home->transform().localPosition().y, 20);
  }
}

}  // namespace
