#include <gtest/gtest.h>

#include <cmath>

#include "core/game_helper.hpp"
#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using dino::GameHelper;

namespace {

TEST(GameHelperTest, ArcsAndCurvesGoThroughTheirPoints) {
  struct Case {
    Vec2 p0, p1;
    float x;
    Vec2 expected;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, 5, {5, 1.25f}},
      {{0, 0}, {10, 0}, 0, {0, 0}},
      {{0, 0}, {10, 0}, 10, {10, 0}},
      {{-4, 2}, {6, -3}, 6, {6, -3}},
  };
  for (const auto& c : cases) {
    Vec2 p = GameHelper::ParabolaPoint(c.p0, c.p1, c.x);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
  }
  EXPECT_NEAR(GameHelper::ParabolaSlope({0, 0}, {10, 0}, 5), 0, 1e-6);
  EXPECT_NEAR(GameHelper::ParabolaByRoots(0, 10, 5), 1.25f, 1e-6);
  EXPECT_NEAR(GameHelper::ParabolaSlopeByRoots(0, 10, 5), 0, 1e-6);

  Vec2 a{1, 2}, b{7, -3};
  EXPECT_EQ(GameHelper::BezierPoint(a, b, 0), a);
  Vec2 end = GameHelper::BezierPoint(a, b, 1);
  EXPECT_NEAR(end.x, b.x, 1e-5);
  EXPECT_NEAR(end.y, b.y, 1e-5);
}

TEST(GameHelperTest, TwoPointsWithTheSameXGiveAFiniteArc) {
  Vec2 p = GameHelper::ParabolaPoint({3, 1}, {3, 5}, 4);
  EXPECT_TRUE(std::isfinite(p.y));
  EXPECT_NEAR(GameHelper::ParabolaPoint({3, 1}, {3, 5}, 3).y, 1, 1e-5);
  EXPECT_TRUE(std::isfinite(GameHelper::ParabolaSlope({3, 1}, {3, 5}, 4)));
}

class GameHelperObjects : public testing_support::EngineTest {};

TEST_F(GameHelperObjects, GetPositionsLeadsWithOffsetZeros) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({1, 2, 0});
  GameObject* b = GameObject::Create("b", a);
  b->transform().SetLocalPosition({1, 0, 0});
  auto out = GameHelper::GetPositions({&a->transform(), &b->transform(), &a->transform()}, 1);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], (Vec3{}));
  EXPECT_EQ(out[2], (Vec3{2, 2, 0}));
}

}  // namespace
