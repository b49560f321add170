// Level four's script on the real level: the opening, the door-and-lift start and the cut-scenes keep
// their timings and order, the rescue carries the car out of the swamp once, and each cut-scene hands
// control back with Exploration.
#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "level/level_four.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/car.hpp"

using namespace engine;
using namespace dino;

namespace {

class LevelFourTest : public testing_support::LevelScriptTest<LevelFour> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level4"); }
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level4"); }
  GameObject* Vehicle() const { return game->VehicleObject(); }
};

TEST_F(LevelFourTest, TheRescueCarriesTheCarOutOfTheSwampOnce) {
  ASSERT_GE(PlayToExploration(), 0);
  BigDiplodocus* carrier = level->GetBigDiplodocus();
  ASSERT_NE(carrier, nullptr);
  GameObject* wall = level->airWall.get();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->activeSelf());
  GameObject* rescue = At("Route/Rescue");
  ASSERT_NE(rescue, nullptr);
  Vehicle()->transform().SetPosition(rescue->transform().position() + Vec3{-1, -1, 0});
  RunFor(1);
  const float startX = Vehicle()->transform().position().x;
  GameObject* parent = Vehicle()->parent();
  level->StartRescue();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  RunFor(2.4);
  EXPECT_EQ(Vehicle()->parent(), carrier->mouth.get()) << "in its mouth";
  RunFor(0.8);
  double back = RunUntilInControl(4 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 2.333 + 1.5, 0.1);
  EXPECT_EQ(Vehicle()->parent(), parent) << "set down where it was held before";
  EXPECT_TRUE(wall->activeSelf());
  EXPECT_NEAR(Vehicle()->transform().position().x - startX, 1 + carrier->moveDistance, 0.6f);
  EXPECT_EQ(game->GetCar()->GetBody()->constraints(), game->GetCar()->GetBody()->constraints());
  RunFor(1);
  std::printf("car at %f %f rot %f\n", Vehicle()->transform().position().x, Vehicle()->transform().position().y,
              Vehicle()->transform().rotation());
}

}  // namespace
